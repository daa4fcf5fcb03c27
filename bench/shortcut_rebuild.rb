# The cost of rebuilding the shortcut map for a large host, against the least any
# rebuild has to do (the window system's answer for every menu item, one question each,
# and its text read once; Sketchup.get_shortcuts and the host's string table, and each
# shortcut's text read once; one pass over the dictionary reading each value's class
# and length), timed alternately in the same run; its growth
# with the dictionary's size, beside the growth of that one pass: on a machine whose
# caches a 20,000-entry Hash outgrows, a bare pass over it takes far more than twice as
# long as over 10,000 entries, and a rebuild can grow no less than the pass it contains;
# and the Ruby objects a rebuild makes beyond the host calls' own.
require "host"
require "zyl_insides"

ITEMS = 1_000
SHORTCUTS = 500
ENTRIES = 10_000

menu_spec = Array.new(20) do |m|
  ["Menu #{m}", Array.new(ITEMS / 20) { |i| ["Item #{m}.#{i}\tCtrl+#{i}", 1000 + m * 100 + i] }]
end
keys = ("A".."Z").to_a + (1..12).map { |n| "F#{n}" }
modifiers = ["Ctrl", "Shift", "Alt", "Ctrl+Shift", "Ctrl+Alt"]
shortcuts = Array.new(SHORTCUTS) do |s|
  m = s % 20
  i = s / 20
  "#{modifiers[s % modifiers.size]}+#{keys[s % keys.size]}\tMenu #{m}/Item #{m}.#{i}"
end

def dictionary(entries)
  strings = {}
  (entries - 3).times { |n| strings["English text #{n}"] = "Translated text #{n}" }
  strings.merge!("Ctrl" => "Ctrl", "Shift" => "Shift", "Alt" => "Alt")
end

# Plain Hashes, as the host keeps in its LanguageHandler.
tables = { none: dictionary(3), single: dictionary(ENTRIES), double: dictionary(2 * ENTRIES) }
HostSim.start(version: "17.3.116", main_window: false, shortcuts: shortcuts, strings: tables[:single],
              lookup: :plain)
require "zyl_vistrel"
menu = HostSim.build_menu(menu_spec)
P = HostSim::Probe

def median(values)
  values.sort[values.size / 2]
end

# Each side is timed right after a round of its own that is not counted, so that neither
# finds the menu's and the dictionary's memory warmed by the other (whichever went
# second would otherwise gain, a third of the floor's time and more). The ratio is the
# median of the rounds' own ratios, so that a change of the machine's speed between
# rounds touches both of its sides alike.
rounds = Integer(ENV.fetch("BENCH_ROUNDS", 11))
REPEATS = 5
times = Hash.new { |h, k| h[k] = [] }
rounds.times do
  tables.each do |size, strings|
    HostSim.configure(strings: strings)
    P.time_rebuild_shortcut_map(menu, 1)
    times[size] << P.time_rebuild_shortcut_map(menu, REPEATS) / REPEATS
    P.time_rebuild_floor(menu, 1)
    times[:"floor_#{size}"] << P.time_rebuild_floor(menu, REPEATS) / REPEATS
  end
end
HostSim.configure(strings: tables[:single])
entries = P.rebuild_shortcut_map(menu).size
t = times.transform_values { |v| median(v) }
ratio = median(times[:single].zip(times[:floor_single]).map { |rebuild, floor| rebuild / floor })
# The growths too are taken within each round (its three dictionaries were timed within a
# few milliseconds of each other), and the median of the rounds' figures kept.
def growth_in(times, round, prefix = "")
  none, single, double = %i[none single double].map { |size| times[:"#{prefix}#{size}"][round] }
  (double - none) / (single - none)
end
growths = Array.new(rounds) { |i| [growth_in(times, i), growth_in(times, i, "floor_")] }
growth = median(growths.map(&:first))
pass_growth = median(growths.map(&:last))
against_pass = median(growths.map { |rebuild, pass| rebuild / pass })

# Objects made by one rebuild beyond those of the host calls (the floor makes the same
# calls), against the distinct tokens of the key texts: one String each is the most a
# rebuild needs, and the one Array that holds them.
def allocated
  before = GC.stat(:total_allocated_objects)
  yield
  GC.stat(:total_allocated_objects) - before
end
P.time_rebuild_shortcut_map(menu, 1)
objects = median(Array.new(5) { allocated { P.time_rebuild_shortcut_map(menu, 1) } - allocated { P.time_rebuild_floor(menu, 1) } })
tokens = shortcuts.flat_map { |s| s.split("\t").first.split("+") }.uniq.size
OWN_OBJECTS = 1 # the Array that holds the tokens and their keys

puts format("rebuild: %d menu items, %d shortcuts (%d entries), %d dictionary entries: %.2f ms; " \
            "the floor (menu items asked and read, host calls and shortcuts read, one pass over the dictionary): %.2f ms",
            ITEMS, SHORTCUTS, entries, tables[:single].size, t[:single] * 1e3, t[:floor_single] * 1e3)
puts format("rebuild with 3, %d and %d dictionary entries: %.2f, %.2f, %.2f ms; the floor: %.2f, %.2f, %.2f ms",
            ENTRIES, 2 * ENTRIES, t[:none] * 1e3, t[:single] * 1e3, t[:double] * 1e3,
            t[:floor_none] * 1e3, t[:floor_single] * 1e3, t[:floor_double] * 1e3)
puts format("%-70s %6.3f  (goal <= %.2f) %s", "P3  rebuild_shortcut_map / the floor", ratio, 1.5,
            ratio <= 1.5 ? "ok" : "OVER")
puts format("%-70s %6.3f  (one pass over the dictionary alone: %.3f; linear: 2)",
            "P3  dictionary's share of the rebuild, doubled / single", growth, pass_growth)
puts format("%-70s %6.3f  (goal <= 1.30) %s",
            "P3  that growth against the growth of one pass", against_pass,
            against_pass <= 1.3 ? "ok" : "NOT LINEAR")
puts format("%-70s %6d  (goal <= %d: %d distinct tokens + %d) %s",
            "P3  Ruby objects a rebuild makes beyond the host calls'", objects, tokens + OWN_OBJECTS,
            tokens, OWN_OBJECTS, objects <= tokens + OWN_OBJECTS ? "ok" : "OVER")
