# The cost of rebuilding the shortcut map for a large host, against the least any
# rebuild has to do (the walk of the menu bar, Sketchup.get_shortcuts and one pass over
# the dictionary), timed alternately in the same run; and its growth with the
# dictionary's size, beside the growth of that one pass: on a machine whose caches a
# 20,000-entry Hash outgrows, a bare pass over it takes far more than twice as long as
# over 10,000 entries, and a rebuild can grow no less than the pass it contains.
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

rounds = Integer(ENV.fetch("BENCH_ROUNDS", 11))
times = Hash.new { |h, k| h[k] = [] }
rounds.times do
  tables.each do |size, strings|
    HostSim.configure(strings: strings)
    times[size] << P.time_rebuild_shortcut_map(menu, 1)
    times[:"floor_#{size}"] << P.time_rebuild_floor(menu, 1)
  end
end
HostSim.configure(strings: tables[:single])
entries = P.rebuild_shortcut_map(menu).size
t = times.transform_values { |v| median(v) }
ratio = t[:single] / t[:floor_single]
growth = (t[:double] - t[:none]) / (t[:single] - t[:none])
pass_growth = (t[:floor_double] - t[:floor_none]) / (t[:floor_single] - t[:floor_none])
against_pass = growth / pass_growth
puts format("rebuild: %d menu items, %d shortcuts (%d entries), %d dictionary entries: %.1f ms; " \
            "menu walk, host calls and one pass over the dictionary: %.1f ms",
            ITEMS, SHORTCUTS, entries, tables[:single].size, t[:single] * 1e3, t[:floor_single] * 1e3)
puts format("rebuild with 3, %d and %d dictionary entries: %.2f, %.2f, %.2f ms; the floor: %.2f, %.2f, %.2f ms",
            ENTRIES, 2 * ENTRIES, t[:none] * 1e3, t[:single] * 1e3, t[:double] * 1e3,
            t[:floor_none] * 1e3, t[:floor_single] * 1e3, t[:floor_double] * 1e3)
puts format("%-70s %6.3f  (goal <= %.2f) %s", "P3  rebuild_shortcut_map / menu walk + host calls + one pass",
            ratio, 2.0, ratio <= 2.0 ? "ok" : "OVER")
puts format("%-70s %6.3f  (one pass over the dictionary alone: %.3f; linear: 2)",
            "P3  dictionary's share of the rebuild, doubled / single", growth, pass_growth)
puts format("%-70s %6.3f  (linear: about 1 or less) %s",
            "P3  that growth against the growth of one pass", against_pass,
            against_pass <= 1.3 ? "ok" : "NOT LINEAR")
