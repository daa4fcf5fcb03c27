# The cost of rebuilding the shortcut map for a large host, against the least any
# rebuild has to do (the floor: the window system's answer for every menu item, one
# question each, and its text read once; Sketchup.get_shortcuts and the host's string
# table, and each shortcut's text read once; one pass over the dictionary reading each
# value's class and length, and comparing the bytes of each value that has a token's
# length with a token's), timed alternately in the same run, on two dictionaries:
# - the bench's own, its values phrases of 17 to 21 bytes ("Translated text N") and
#   English key names translated to themselves: almost every value is passed over on
#   its length, the best case;
# - one shaped as a host's: values of a mix of lengths, a few per cent of one to three
#   bytes, with German key-name translations (Strg, Umschalt, Entf, Esc, +) among them,
#   and key texts in those words, so that many values have a token's length and must
#   be compared.
# Then: the growth with the dictionary's size, beside the growth of the floor's pass: on
# a machine whose caches a 20,000-entry Hash outgrows, a bare pass over it takes far
# more than twice as long as over 10,000 entries, and a rebuild can grow no less than
# the pass it contains; the rebuild with a dictionary that is no plain Hash (the host
# kit's default after 13: a copy whose own `key` calls Hash#key), which must be asked,
# against the one-pass rebuild and against what its questions alone cost; and the Ruby
# objects a rebuild makes beyond the host calls' own.
require "host_kit/host"
require "zyl_insides"

ITEMS = 1_000
SHORTCUTS = 500
ENTRIES = 10_000

menu_spec = Array.new(20) do |m|
  ["Menu #{m}", Array.new(ITEMS / 20) { |i| ["Item #{m}.#{i}\tCtrl+#{i}", 1000 + m * 100 + i] }]
end

def shortcuts_of(modifiers, keys)
  Array.new(SHORTCUTS) do |s|
    m = s % 20
    i = s / 20
    "#{modifiers[s % modifiers.size]}+#{keys[s % keys.size]}\tMenu #{m}/Item #{m}.#{i}"
  end
end

def tokens_of(shortcuts)
  shortcuts.flat_map { |s| s.split("\t").first.split("+") }.uniq
end

letters = ("A".."Z").to_a + (1..12).map { |n| "F#{n}" }
english = shortcuts_of(["Ctrl", "Shift", "Alt", "Ctrl+Shift", "Ctrl+Alt"], letters)
german = shortcuts_of(["Strg", "Umschalt", "Alt", "Strg+Umschalt", "Strg+Alt"],
                      letters + ["Entf", "Einfg", "Pos1", "Ende", "Bild auf", "Esc", "Tab"])

def dictionary(entries)
  strings = {}
  (entries - 3).times { |n| strings["English text #{n}"] = "Translated text #{n}" }
  strings.merge!("Ctrl" => "Ctrl", "Shift" => "Shift", "Alt" => "Alt")
end

# The German key names of a host's string table, and values drawn from a mix of lengths
# (the share of entries in each range of bytes), made of letters and spaces, with the
# short ones from a list of abbreviations and units as a host's has them.
KEY_NAMES = { "Ctrl" => "Strg", "Shift" => "Umschalt", "Alt" => "Alt", "Delete" => "Entf", "Insert" => "Einfg",
              "Home" => "Pos1", "End" => "Ende", "Page Up" => "Bild auf", "Page Down" => "Bild ab",
              "Escape" => "Esc", "Tab" => "Tab", "Space" => "Leer", "Enter" => "Eingabe", "Plus" => "+",
              "Minus" => "-", "Up" => "Nach oben", "Down" => "Nach unten", "Backspace" => "R\u00FCcktaste" }.freeze
LENGTH_MIX = [[0.04, 1..3], [0.30, 4..12], [0.44, 13..40], [0.22, 41..200]].freeze
SHORT_VALUES = %w[OK Ja mm cm m km Nr. von bis und Ein Aus ° % px in ft Neu Typ Zoll Pos Achse x y z].freeze
HOST_SHAPE = "host-shaped: 4% of 1-3 bytes, 30% 4-12, 44% 13-40, 22% 41-200, German key names"

def host_dictionary(entries, rng = Random.new(7))
  syllables = %w[an be der ein ge hal ken lin mo na re sch ten und ver zu ob ar el ti]
  strings = {}
  (entries - KEY_NAMES.size).times do |n|
    draw = rng.rand
    _, lengths = LENGTH_MIX.find { |share, _| (draw -= share) < 0 } || LENGTH_MIX.last
    value = if lengths.max <= 3
              SHORT_VALUES[rng.rand(SHORT_VALUES.size)]
            else
              length = rng.rand(lengths)
              text = +""
              text << syllables[rng.rand(syllables.size)] << (rng.rand < 0.3 ? " " : "") while text.bytesize < length
              text.byteslice(0, length).capitalize
            end
    strings["Host text #{n}"] = value
  end
  places = strings.to_a
  KEY_NAMES.each { |key, name| places.insert(rng.rand(places.size + 1), [key, name]) }
  places.to_h
end

# Plain Hashes, as the host keeps in its LanguageHandler; the host-shaped one with the
# German key texts.
CASES = {
  none: [english, dictionary(3)],
  single: [english, dictionary(ENTRIES)],
  double: [english, dictionary(2 * ENTRIES)],
  host: [german, host_dictionary(ENTRIES)],
}.freeze
HostSim.start(version: "17.3.116", main_window: false, shortcuts: english, strings: CASES[:single][1],
              lookup: :plain)
require "zyl_vistrel"
menu = HostSim.build_menu(menu_spec)
P = HostSim::Probe

def median(values)
  values.sort[values.size / 2]
end

def use(name, lookup: :plain)
  shortcuts, strings = CASES.fetch(name)
  HostSim.configure(shortcuts: shortcuts, strings: strings, lookup: lookup)
  tokens_of(shortcuts)
end

# Each side is timed right after a round of its own that is not counted, so that neither
# finds the menu's and the dictionary's memory warmed by the other (whichever went
# second would otherwise gain, a third of the floor's time and more). A ratio is the
# median of the rounds' own ratios, so that a change of the machine's speed between
# rounds touches both of its sides alike.
rounds = Integer(ENV.fetch("BENCH_ROUNDS", 11))
REPEATS = 5
times = Hash.new { |h, k| h[k] = [] }
time = lambda do |key, &run|
  run.call(1)
  times[key] << run.call(REPEATS) / REPEATS
end
# Three series of rounds, so that the dictionaries' growth is timed as before, with no
# other work between its sides: the bench's dictionaries and the host-shaped one; then
# the dictionary to ask (whose copies the kit makes, and whose questions, leave garbage
# behind) beside the one-pass rebuild.
rounds.times do
  %i[none single double].each do |name|
    tokens = use(name)
    time.call(name) { |n| P.time_rebuild_shortcut_map(menu, n) }
    time.call(:"floor_#{name}") { |n| P.time_rebuild_floor(menu, n, tokens) }
  end
end
rounds.times do
  tokens = use(:host)
  time.call(:host) { |n| P.time_rebuild_shortcut_map(menu, n) }
  time.call(:floor_host) { |n| P.time_rebuild_floor(menu, n, tokens) }
end
fallback_words = tokens_of(english)
rounds.times do
  use(:single)
  time.call(:one_pass) { |n| P.time_rebuild_shortcut_map(menu, n) }
  # The same entries in the kit's copy with a key of its own.
  tokens = use(:single, lookup: :key)
  time.call(:fallback) { |n| P.time_rebuild_shortcut_map(menu, n) }
  time.call(:floor_fallback) { |n| P.time_rebuild_floor(menu, n, tokens) }
  asked = HostSim.string_table
  time.call(:questions) { |n| P.time_dictionary_lookups(asked, fallback_words, n) }
end
use(:single)
entries = P.rebuild_shortcut_map(menu).size
t = times.transform_values { |v| median(v) }
def ratio_of(times, a, b)
  median(times[a].zip(times[b]).map { |x, y| x / y })
end
ratio = ratio_of(times, :single, :floor_single)
host_ratio = ratio_of(times, :host, :floor_host)
fallback_ratio = ratio_of(times, :fallback, :one_pass)
fallback_floor = median(times[:fallback].each_index.map do |i|
  times[:fallback][i] / (times[:floor_fallback][i] + times[:questions][i])
end)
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
tokens = use(:single)
P.time_rebuild_shortcut_map(menu, 1)
objects = median(Array.new(5) do
  allocated { P.time_rebuild_shortcut_map(menu, 1) } - allocated { P.time_rebuild_floor(menu, 1, tokens) }
end)
OWN_OBJECTS = 1 # the Array that holds the tokens and their keys

def line(label, figure, goal, within, over)
  puts format("%-70s %6.3f  (goal <= %.2f) %s", label, figure, goal, figure <= goal ? within : over)
end

puts format("rebuild: %d menu items, %d shortcuts (%d entries), %d dictionary entries: %.2f ms; " \
            "the floor (menu items asked and read, host calls and shortcuts read, one pass over the dictionary): %.2f ms",
            ITEMS, SHORTCUTS, entries, CASES[:single][1].size, t[:single] * 1e3, t[:floor_single] * 1e3)
puts format("rebuild with 3, %d and %d dictionary entries: %.2f, %.2f, %.2f ms; the floor: %.2f, %.2f, %.2f ms",
            ENTRIES, 2 * ENTRIES, t[:none] * 1e3, t[:single] * 1e3, t[:double] * 1e3,
            t[:floor_none] * 1e3, t[:floor_single] * 1e3, t[:floor_double] * 1e3)
puts format("rebuild on the host-shaped dictionary (%s), %d entries: %.2f ms; its floor: %.2f ms",
            HOST_SHAPE, CASES[:host][1].size, t[:host] * 1e3, t[:floor_host] * 1e3)
puts format("rebuild with a dictionary to ask, %d entries (%d distinct tokens): %.2f ms; the questions alone: %.2f ms",
            ENTRIES, fallback_words.size, t[:fallback] * 1e3, t[:questions] * 1e3)
line("P3  rebuild_shortcut_map / the floor (values \"Translated text N\")", ratio, 1.5, "ok", "OVER")
line("P3  the same, #{HOST_SHAPE.split(':').first} dictionary / its floor", host_ratio, 1.5, "ok", "OVER")
puts format("%-70s %6.3f  (one pass over the dictionary alone: %.3f; linear: 2)",
            "P3  dictionary's share of the rebuild, doubled / single", growth, pass_growth)
line("P3  that growth against the growth of one pass", against_pass, 1.3, "ok", "NOT LINEAR")
line("P3  a dictionary to ask / the one-pass rebuild", fallback_ratio, 3.0, "ok", "OVER")
puts format("%-70s %6.3f  (for information: the floor with the dictionary's own answers)",
            "P3  a dictionary to ask / its floor and its questions alone", fallback_floor)
puts format("%-70s %6d  (goal <= %d: %d distinct tokens + %d) %s",
            "P3  Ruby objects a rebuild makes beyond the host calls'", objects, tokens.size + OWN_OBJECTS,
            tokens.size, OWN_OBJECTS, objects <= tokens.size + OWN_OBJECTS ? "ok" : "OVER")
