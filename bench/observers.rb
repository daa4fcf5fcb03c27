# The cost of observers that hear nothing, and of observing many windows, each against
# its reference in the same run (in turns within each measurement, median of the
# rounds' ratios):
# - a delivery of an event that none of 1 or 100 registered observers responds to
#   (plain objects, Ruby's own respond_to?), against its floor: a bare loop that asks
#   each of them respond_to? under one rb_protect, the least that a delivery that may
#   meet an observer's own respond_to? must do. Both run in a native loop on the
#   library's own delivery code (HostSim::ObserverBench), without the window message
#   around it, whose 1.5 us would hide a question of 15 ns;
# - set_window_observer (and the unset after it) on one window while 999 other windows
#   are observed, against the same with no other window observed.
require "host_kit/host"
require "zyl_insides"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

H = HostSim
OB = HostSim::ObserverBench
S = Zyl::Vistrel::Sketchup
TURNS = 50
N = [Integer(ENV.fetch("BENCH_MESSAGES", 50_000)) / TURNS, 1].max * TURNS
ROUNDS = Integer(ENV.fetch("BENCH_ROUNDS", 9))
WS_POPUP = 0x8000_0000

def median(values)
  values.sort[values.size / 2]
end

def row(name, ratio, goal, extra = "")
  puts format("%-66s %6.3f  (goal <= %.2f) %s%s", name, ratio, goal, ratio <= goal ? "ok" : "OVER", extra)
end

# The delivery and its floor for `count` observers, N times each, in turns of N / TURNS
# (every other turn in the reverse order): [delivery seconds, floor seconds].
def deaf_observers(count)
  OB.register(Array.new(count) { Object.new })
  totals = [0.0, 0.0]
  TURNS.times do |turn|
    sides = [[0, -> { OB.deliver_many(N / TURNS) }], [1, -> { OB.floor_many(N / TURNS) }]]
    sides.reverse! if turn.odd?
    sides.each { |i, run| totals[i] += run.call }
  end
  totals
end

WINDOW_TURNS = 20
PAIRS = 100 # set and unset pairs a turn
PROBE = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
OTHERS = Array.new(999) { H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100) }
OBSERVER = Object.new

def time_pairs
  start = Process.clock_gettime(Process::CLOCK_MONOTONIC)
  PAIRS.times do
    S.set_window_observer(PROBE, OBSERVER)
    S.unset_window_observer(PROBE)
  end
  Process.clock_gettime(Process::CLOCK_MONOTONIC) - start
end

# [seconds with the probe window alone, seconds with the 999 others observed too].
def many_windows
  totals = [0.0, 0.0]
  WINDOW_TURNS.times do |turn|
    order = turn.odd? ? [1, 0] : [0, 1]
    order.each do |side|
      OTHERS.each { |w| S.set_window_observer(w, OBSERVER) } if side == 1
      totals[side] += time_pairs
      OTHERS.each { |w| S.unset_window_observer(w) } if side == 1
    end
  end
  totals
end

rounds = Array.new(ROUNDS) do
  one = deaf_observers(1)
  hundred = deaf_observers(100)
  windows = many_windows
  { one: one, hundred: hundred, windows: windows }
end
ratio = ->(&f) { median(rounds.map(&f)) }
ns = ->(key, side, count) { median(rounds.map { |r| r[key][side] }) / N * 1e9 / count }

puts format("%d deliveries a measurement, %d rounds; %d set_window_observer a turn, %d turns",
            N, ROUNDS, PAIRS, WINDOW_TURNS)
[[:one, 1], [:hundred, 100]].each do |key, count|
  row(format("    %3d non-responding observers, delivery / its floor", count),
      ratio.call { |r| r[key][0] / r[key][1] }, 1.15,
      format(" (%.1f ns an observer, floor %.1f)", ns.call(key, 0, count), ns.call(key, 1, count)))
end
row("    set_window_observer with 1,000 windows observed / with 1",
    ratio.call { |r| r[:windows][1] / r[:windows][0] }, 1.20,
    format(" (%.2f us a set and unset with 1)",
           median(rounds.map { |r| r[:windows][0] }) / (PAIRS * WINDOW_TURNS) * 1e6))
