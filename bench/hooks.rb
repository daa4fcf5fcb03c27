# Costs of the window hooks, each measured side by side with a physical reference in the
# same run (in turns within each measurement, median of the rounds' ratios):
# - every message kind a hook handles, against a bare subclass procedure on a window of
#   the same class with the same children (the "twin"), which only passes it on;
# - an event to one responding observer, against a bare procedure that calls one Ruby
#   method and passes the message on, with the one protection and the one question
#   that any delivery needs (asked and called under one rb_protect); beside it, against
#   the bare calling procedure alone;
# - a window's own observer that answers none of its events, against a bare procedure
#   that asks the one question a message (whether the observer answers the event) the
#   cheaper of the two ways that keep Ruby code from running unprotected, and passes
#   the message on.
# Objects allocated per message come from GC.stat around the same sends.
require "host"
require "zyl_insides"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

H = HostSim
B = HostSim::Bench
S = Zyl::Vistrel::Sketchup
TURNS = 50 # the turns a measurement's messages are sent in (in_turns)
N = [Integer(ENV.fetch("BENCH_MESSAGES", 50_000)) / TURNS, 1].max * TURNS
ROUNDS = Integer(ENV.fetch("BENCH_ROUNDS", 9))

WM_USER_7 = 0x0407
WM_SIZE = 0x0005
WM_STYLECHANGED = 0x007D
WM_WINDOWPOSCHANGED = 0x0047
WM_ENTERSIZEMOVE = 0x0231
WM_KEYDOWN = 0x0100
WM_KEYUP = 0x0101
WM_MOUSEMOVE = 0x0200
WM_LBUTTONDOWN = 0x0201
WM_LBUTTONUP = 0x0202
GWL_STYLE = -16
GWL_EXSTYLE = -20
WS_POPUP = 0x8000_0000
WS_CHILD_VISIBLE = 0x5000_0000
POINT = (7 << 16) | 5
KEY_DOWN = 1
KEY_UP = (3 << 30) | 1

HOOKED = {
  main_window: H.main_window, view: H.view, status_bar: H.windows[:status_bar],
  scenes_bar: H.windows[:scenes_bar], scenes_tabs: H.windows[:scenes_tabs],
  container: H.windows[:containers][0],
}.freeze

# A window of the same class as `window` under `parent`, in the same place, docked the
# same way, with the same tabs and twins of its children.
def twin_of(window, parent)
  name = H.class_name(window)
  left, top, right, bottom = H.window_rect(window)
  dock = H.dock(window)
  copy = if name.start_with?("msctls_", "SysTab")
           H.create_control(parent, name, WS_CHILD_VISIBLE, dock, 0)
         else
           H.create_child(parent, name, dock, 0, H.visible?(window))
         end
  x, y = H.client_origin(H.parent(window))
  H.move_window(copy, left - x, top - y, right - left, bottom - top)
  H.tab_texts(window).each_with_index { |text, i| H.insert_tab(copy, i, text) } if name.start_with?("SysTab")
  H.direct_children(window).each { |child| twin_of(child, copy) }
  copy
end

# The twins sit as the hooked windows do, so that what a message sets off further up (a
# tab control's click notice to its bar and the frame) goes through as many procedures.
frame = H.create_main_frame(H.class_name(HOOKED[:main_window]), "bench", nil)
TWINS = %i[view status_bar scenes_bar container].map { |role| [role, twin_of(HOOKED[role], frame)] }.to_h
TWINS[:scenes_tabs] = H.direct_children(TWINS[:scenes_bar]).find { |w| H.class_name(w).start_with?("SysTab") }
TWINS[:main_window] = frame
TWINS.each_value { |w| B.subclass_pass_through(w) }

container_size = H.client_rect(HOOKED[:container]).then { |l, t, r, b| ((b - t) << 16) | (r - l) }
# [role, message, wparam, lparam]: each a message its hook reads and finds no event in,
# or one whose event no observer hears.
CASES = [
  [:view, WM_USER_7, 0, 0], [:view, WM_KEYDOWN, 0x43, KEY_DOWN], [:view, WM_KEYUP, 0x43, KEY_UP],
  [:view, WM_MOUSEMOVE, 0, POINT], [:view, WM_LBUTTONDOWN, 0, POINT], [:view, WM_LBUTTONUP, 0, POINT],
  [:view, WM_SIZE, 0, POINT], [:view, WM_STYLECHANGED, GWL_EXSTYLE, :style],
  [:main_window, WM_WINDOWPOSCHANGED, 0, :window_pos], [:main_window, WM_STYLECHANGED, GWL_STYLE, :style],
  [:main_window, WM_ENTERSIZEMOVE, 0, 0],
  [:status_bar, WM_WINDOWPOSCHANGED, 0, :window_pos], [:status_bar, WM_STYLECHANGED, GWL_STYLE, :style],
  [:scenes_bar, WM_WINDOWPOSCHANGED, 0, :window_pos], [:scenes_tabs, WM_USER_7, 0, 0],
  [:scenes_tabs, WM_LBUTTONUP, 0, POINT],
  [:container, WM_WINDOWPOSCHANGED, 0, :window_pos], [:container, WM_SIZE, 0, container_size],
].freeze
NAMES = { WM_USER_7 => "WM_USER+7", WM_SIZE => "WM_SIZE", WM_STYLECHANGED => "WM_STYLECHANGED",
          WM_WINDOWPOSCHANGED => "WM_WINDOWPOSCHANGED", WM_ENTERSIZEMOVE => "WM_ENTERSIZEMOVE",
          WM_KEYDOWN => "WM_KEYDOWN", WM_KEYUP => "WM_KEYUP", WM_MOUSEMOVE => "WM_MOUSEMOVE",
          WM_LBUTTONDOWN => "WM_LBUTTONDOWN", WM_LBUTTONUP => "WM_LBUTTONUP" }.freeze

class Listener
  def swp_on_lbutton_down(_x, _y)
    nil
  end
end
LISTENER = Listener.new
DEAF = Array.new(10) { Object.new }
CALLING = twin_of(HOOKED[:view], frame)
B.subclass_calling(CALLING, WM_LBUTTONDOWN, LISTENER, :swp_on_lbutton_down)
CALLING_SAFELY = twin_of(HOOKED[:view], frame)
B.subclass_calling_safely(CALLING_SAFELY)

OBSERVED = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
BARE_OBSERVED = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
B.subclass_pass_through(BARE_OBSERVED)
WINDOW_OBSERVER = Object.new
S.set_window_observer(OBSERVED, WINDOW_OBSERVER)
WINDOW_CASES = [[WM_LBUTTONDOWN, 0, POINT], [WM_MOUSEMOVE, 0, POINT], [WM_KEYDOWN, 0x43, KEY_DOWN],
                [WM_SIZE, 0, POINT]].freeze
# The events the observed window's messages make, asked of the same observer.
WINDOW_EVENTS = { WM_LBUTTONDOWN => :swp_on_window_lbutton_down, WM_MOUSEMOVE => :swp_on_window_mouse_move,
                  WM_KEYDOWN => :swp_on_window_key_down, WM_SIZE => :swo_on_window_size }.freeze
ASKING = %i[checked protected].map do |way|
  window = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
  B.subclass_asking(window, WINDOW_OBSERVER, way, WINDOW_EVENTS)
  [way, window]
end.to_h.freeze

def time(window, message, wparam, lparam)
  H.clear_messages(window)
  B.send_many(window, message, wparam, lparam, N)
end

# Objects allocated by the sends themselves, less the one Float their time comes in.
def allocations(window, message, wparam, lparam)
  before = GC.stat(:total_allocated_objects)
  time(window, message, wparam, lparam)
  GC.stat(:total_allocated_objects) - before - 1
end

# The windows' times for N messages each, sent in turns of N / TURNS messages a window
# (every other turn in the reverse order). Under Wine the window system's own calls
# switch between two paces some 25 % apart for seconds at a time: a WM_SIZE that lays out
# children took 75 or 95 us, so one window timed for all its messages right after the
# other came out anywhere from 0.80 to 1.33 times it; taken in turns, every side gets
# the same share of each pace.
def in_turns(windows, message, wparam, lparam)
  totals = Array.new(windows.size, 0.0)
  TURNS.times do |turn|
    order = (0...windows.size).to_a
    order.reverse! if turn.odd?
    order.each do |i|
      H.clear_messages(windows[i])
      totals[i] += B.send_many(windows[i], message, wparam, lparam, N / TURNS)
    end
  end
  totals
end

def median(values)
  values.sort[values.size / 2]
end

# One round of every measurement, each case in turns with its reference, so that a change
# of the machine's speed touches both sides of a ratio alike.
def round
  t = {}
  CASES.each do |role, *message|
    t[[:bare, role, *message]], t[[:hooked, role, *message]] = in_turns([TWINS[role], HOOKED[role]], *message)
  end
  WINDOW_CASES.each do |message|
    windows = [BARE_OBSERVED, *ASKING.values, OBSERVED]
    keys = [:bare_observed, *ASKING.keys, :observed]
    keys.zip(in_turns(windows, *message)) { |key, seconds| t[[key, *message]] = seconds }
  end
  t[:ruby_call] = B.funcall_many(LISTENER, :swp_on_lbutton_down, N)
  t[:respond_to] = B.respond_to_many(DEAF[0], :swp_on_lbutton_down, N)
  t[:safe_respond_to] = B.safe_respond_to_many(DEAF[0], :swp_on_lbutton_down, N)
  t[:protect] = B.protect_many(N)
  S.add_observer(LISTENER)
  t[:calling], t[:calling_safely], t[:one_observer] =
    in_turns([CALLING, CALLING_SAFELY, HOOKED[:view]], WM_LBUTTONDOWN, 0, POINT)
  S.remove_observer(LISTENER)
  t
end

rounds = Array.new(ROUNDS) { round }
ratio = ->(&f) { median(rounds.map(&f)) }
ns = ->(key) { median(rounds.map { |t| t[key] }) / N * 1e9 }

def row(name, ratio, goal, extra = "")
  puts format("%-66s %6.3f  (goal <= %.2f) %s%s", name, ratio, goal, ratio <= goal ? "ok" : "OVER", extra)
end

puts format("%d messages a measurement, %d rounds; per call: one Ruby call %.0f ns, one respond_to? %.0f ns " \
            "(%.0f ns with the checks that it runs no Ruby code), one rb_protect %.0f ns",
            N, ROUNDS, ns.call(:ruby_call), ns.call(:respond_to), ns.call(:safe_respond_to), ns.call(:protect))
CASES.each do |role, *message|
  r = ratio.call { |t| t[[:hooked, role, *message]] / t[[:bare, role, *message]] }
  extra = allocations(HOOKED[role], *message) - allocations(TWINS[role], *message)
  row(format("P1  %-12s %-20s no observer / bare", role, NAMES[message[0]]), r, 1.05,
      format(", %.3f objects a message", extra.to_f / N))
end
# A delivery needs one protection (no exception may unwind through the procedure) and
# asks its observer first; the bare calling procedure does neither. Its floor is that
# procedure asking and calling under one rb_protect.
row("P2  event to one responding observer / its floor", ratio.call { |t| t[:one_observer] / t[:calling_safely] }, 1.15,
    format(" (a bare procedure asking respond_to? and calling it under one rb_protect; " \
           "against the bare calling procedure alone: %.3f)", ratio.call { |t| t[:one_observer] / t[:calling] }))
# Whether the observer answers the event is one question a message: no cache can stand
# in for it, as the observer may define the method at any time. Asking it may run Ruby
# code (its own respond_to? or respond_to_missing?), so it is asked either under a
# protection or after the two checks that say it runs none: the floor is a bare
# procedure asking it the cheaper of the two ways (beside it, against the bare
# pass-through procedure alone).
WINDOW_CASES.each do |message|
  row(format("    a window's observer answering nothing, %-16s / bare asking it", NAMES[message[0]]),
      ratio.call { |t| t[[:observed, *message]] / [t[[:checked, *message]], t[[:protected, *message]]].min }, 1.05,
      format(" (against the bare procedure alone: %.3f)",
             ratio.call { |t| t[[:observed, *message]] / t[[:bare_observed, *message]] }))
end
