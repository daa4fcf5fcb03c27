# The cost of rebuilding the shortcut map for a large host, against the dictionary
# lookups the rebuild has to make, timed alone in the same run.
require "host"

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
strings = {}
(ENTRIES - 3).times { |n| strings["English text #{n}"] = "Translated text #{n}" }
strings.merge!("Ctrl" => "Ctrl", "Shift" => "Shift", "Alt" => "Alt")

HostSim.start(version: "17.3.116", main_window: false, shortcuts: shortcuts, strings: strings)
require "zyl_vistrel"
menu = HostSim.build_menu(menu_spec)

# The tokens of every key text, as the rebuild splits them.
words = shortcuts.flat_map { |s| s.split("\t").first.split("+") }
rounds = Integer(ENV.fetch("BENCH_ROUNDS", 5))
rebuild = []
lookups = []
rounds.times do
  rebuild << HostSim::Probe.time_rebuild_shortcut_map(menu, 1)
  lookups << HostSim::Probe.time_dictionary_lookups(strings, words, 1)
end
entries = HostSim::Probe.rebuild_shortcut_map(menu).size
ratio = rebuild.sort[rounds / 2] / lookups.sort[rounds / 2]
puts format("rebuild: %d menu items, %d shortcuts (%d entries), %d dictionary entries, %d lookups; %.1f ms",
            ITEMS, SHORTCUTS, entries, strings.size, words.size, rebuild.sort[rounds / 2] * 1e3)
puts format("%-70s %6.3f  (goal <= %.2f) %s", "P3  rebuild_shortcut_map / its dictionary lookups alone",
            ratio, 2.0, ratio <= 2.0 ? "ok" : "OVER")
