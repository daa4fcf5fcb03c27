# Costs of the window hooks, each measured side by side with a bare procedure in the
# same run (alternating rounds, median of the ratios).
require "host"

HostSim.start(version: "17.3.116")
VIEW_CLASS = "AfxFrameOrView140u"
HOOKED = HostSim.view
require "zyl_vistrel"

# The same kind of window, outside the host frame, with a bare subclass procedure.
other_frame = HostSim.create_main_frame("BenchFrame", "bench", nil)
BARE = HostSim.create_child(other_frame, VIEW_CLASS, :fill, 0)
CALLING = HostSim.create_child(other_frame, VIEW_CLASS, :fill, 0)

WM_USER_7 = 0x0407
WM_LBUTTONDOWN = 0x0201
LPARAM = (7 << 16) | 5
N = Integer(ENV.fetch("BENCH_MESSAGES", 100_000))
ROUNDS = Integer(ENV.fetch("BENCH_ROUNDS", 11))

class Listener
  def swp_on_lbutton_down(_x, _y)
    nil
  end
end
LISTENER = Listener.new

HostSim::Bench.subclass_pass_through(BARE)
HostSim::Bench.subclass_calling(CALLING, WM_LBUTTONDOWN, LISTENER, :swp_on_lbutton_down)

def time(window, message)
  HostSim.clear_messages(window)
  HostSim::Bench.send_many(window, message, 0, LPARAM, N)
end

def median(values)
  values.sort[values.size / 2]
end

S = Zyl::Vistrel::Sketchup
DEAF = Array.new(10) { Object.new }

# One round of every measurement, each case right after its reference, so that a change
# of the machine's speed between rounds touches both sides of a ratio alike.
def round
  t = {}
  t[:bare_plain] = time(BARE, WM_USER_7)
  t[:hooked_plain] = time(HOOKED, WM_USER_7)
  t[:bare_event] = time(BARE, WM_LBUTTONDOWN)
  t[:hooked_event] = time(HOOKED, WM_LBUTTONDOWN)
  S.add_observer(LISTENER)
  t[:calling] = time(CALLING, WM_LBUTTONDOWN)
  t[:one_observer] = time(HOOKED, WM_LBUTTONDOWN)
  DEAF.each { |o| S.add_observer(o) }
  t[:with_deaf] = time(HOOKED, WM_LBUTTONDOWN)
  DEAF.each { |o| S.remove_observer(o) }
  S.remove_observer(LISTENER)
  t[:bare_event2] = time(BARE, WM_LBUTTONDOWN)
  t
end

rounds = Array.new(ROUNDS) { round }
ratio = ->(&f) { median(rounds.map(&f)) }
ruby_call = ->(t) { t[:calling] - (t[:bare_event] + t[:bare_event2]) / 2 }

def row(name, ratio, goal)
  puts format("%-70s %6.3f  (goal <= %.2f) %s", name, ratio, goal, ratio <= goal ? "ok" : "OVER")
end

puts format("%d messages a round, %d rounds; per message: bare %.0f ns, one Ruby call %.0f ns",
            N, ROUNDS, median(rounds.map { |t| t[:bare_plain] }) / N * 1e9,
            median(rounds.map(&ruby_call)) / N * 1e9)
row("P1a message passed on without an event / bare subclass", ratio.call { |t| t[:hooked_plain] / t[:bare_plain] }, 1.05)
row("P1b event message, no observer / bare subclass", ratio.call { |t| t[:hooked_event] / t[:bare_event] }, 1.10)
row("P2  event to one responding observer / bare rb_funcall procedure",
    ratio.call { |t| t[:one_observer] / t[:calling] }, 1.25)
row("P2  each non-responding observer, as a share of one Ruby call",
    ratio.call { |t| (t[:with_deaf] - t[:one_observer]) / DEAF.size / ruby_call.call(t) }, 0.25)
