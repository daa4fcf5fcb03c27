require "test_helper"
require "host_kit/host"
require "zyl_insides"
require "stringio"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# The shortcut map, rebuilt through the simulator's link of the library's code from the
# host configured in each test.
class ShortcutMapTest < Minitest::Test
  include CapturedStderr
  P = HostSim::Probe
  LONG_TEXT = "L" * 300
  MENU = [
    ["&File", [["&New\tCtrl+N", 100], ["Save &As...\tCtrl+Shift+S", 101],
               ["&Export", [["&3D Model...", 102]]], :separator, ["E&xit", 103]]],
    ["&Edit", [["&Copy\tCtrl+C", 200], ["Paste", 201], :separator, ["Cu&&t", 202]]],
    [LONG_TEXT, 300],
    ["&Ansicht", [["Zoom &In/Out", 400], ["\u00DCber", 401]]],
    # Texts longer than the eight units or bytes read at a time, with what ends, drops or
    # divides a text past the first eight.
    ["&Window", [["Arrange all windows &here\tCtrl+H", 500], ["Tile horizontally/vertically", 501],
                 ["Preferences \u00E9t\u00E9 d\u2019hiver", 502], ["Gr\u00F6\u00DFe anpassen", 503]]],
  ].freeze

  # A host of 13 or before asks its dictionary with Hash#index, as the Rubies of those
  # hosts had it.
  class OldHash < Hash
    def index(value)
      key(value)
    end
  end

  def setup
    @menu = HostSim.build_menu(MENU)
  end

  def teardown
    HostSim.configure(version: "17.3.116", shortcuts: [], strings: {}, lookup: nil)
  end

  def map_for(shortcuts, strings: {}, version: "17.3.116", lookup: nil)
    HostSim.configure(shortcuts: shortcuts, strings: strings, version: version, lookup: lookup)
    P.rebuild_shortcut_map(@menu)
  end

  def test_menu_paths
    paths = P.collect_menu_paths(@menu)
    assert_equal 100, paths["File/New"]
    assert_equal 101, paths["File/Save As..."]
    assert_equal 102, paths["File/Export/3D Model..."]
    assert_equal 202, paths["Edit/Cut"]
    assert_equal P.to_menu_handle(paths["File/Export"]), paths["File/Export"]
    assert_equal ["L" * 255], paths.keys.grep(/\AL+\z/), "a long text is cut to the buffer"
    refute paths.key?(""), "separators have no path"
    assert_equal 400, paths["Ansicht/Zoom In/Out"]
    assert_equal 401, paths["Ansicht/\u00DCber"]
    assert_equal 501, paths["Window/Tile horizontally/vertically"]
    assert_equal 502, paths["Window/Preferences \u00E9t\u00E9 d\u2019hiver"]
    assert_equal 19, paths.size
  end

  def test_entries
    cases = {
      "Ctrl+C\tEdit/Copy" => [[1, 0, 0, 0x43, 200]],
      "Ctrl+Shift+S\tFile/Save As..." => [[1, 0, 1, 0x53, 101]],
      "Alt+Shift+Ctrl+F5\tFile/New" => [[1, 1, 1, 0x74, 100]],
      "Ctrl++\tFile/New" => [[1, 0, 0, 0xBB, 100]],
      "+\tFile/New" => [[0, 0, 0, 0xBB, 100]],
      "Ctrl+\tFile/New" => [[0, 0, 0, 0, 100]],
      "Ctrl++C\tFile/New" => [[1, 0, 0, 0x43, 100]],
      "Control\tEdit/Paste" => [[0, 0, 0, 0x11, 201]],
      "CTRL+a\tEdit/Paste" => [[1, 0, 0, 0x41, 201]],
      "Delete\tEdit/Cut" => [[0, 0, 0, 0x2E, 202]],
      "\tEdit/Cut" => [[0, 0, 0, 0, 202]],
      "Ctrl+E\tFile/Export/3D Model..." => [[1, 0, 0, 0x45, 102]],
      "Ctrl+C" => [],
      "" => [],
      "Ctrl+C\tEdit/Nothing" => [],
      "Ctrl+C\tedit/copy" => [],
      # An item's text may hold a '/': the path goes through it as it reads.
      "Ctrl+I\tAnsicht/Zoom In/Out" => [[1, 0, 0, 0x49, 400]],
      "Ctrl+I\tAnsicht/Zoom In" => [],
      "Ctrl+I\tAnsicht/Zoom In/Out/More" => [],
      # Texts beyond ASCII, in UTF-8 and through the value rules; a NUL ends a text.
      "Ctrl+U\tAnsicht/\u00DCber" => [[1, 0, 0, 0x55, 401]],
      "Ctrl+U\tAnsicht/\u00DCber".encode("UTF-16LE") => [[1, 0, 0, 0x55, 401]],
      "Ctrl+U\tAnsicht/\u00DCber".encode("ISO-8859-1") => [[1, 0, 0, 0x55, 401]],
      "Ctrl+U\tAnsicht/\u00DCber\0Ende" => [[1, 0, 0, 0x55, 401]],
      "Ctrl+U\tAnsicht/Uber" => [],
      "Ctrl+Shift+Alt+W\tWindow/Arrange all windows here" => [[1, 1, 1, 0x57, 500]],
      "Ctrl+Shift+Alt+W\tWindow/Arrange all windows here\0 and more" => [[1, 1, 1, 0x57, 500]],
      "Ctrl+Shift+Alt+W\0\tWindow/Arrange all windows here" => [],
      "Ctrl+C\0Edit/Copy" => [], # a NUL before any TAB: the text ends without a path
      "Ctrl+T\tWindow/Tile horizontally/vertically" => [[1, 0, 0, 0x54, 501]],
      "Ctrl+T\tWindow/Tile horizontally/verticallx" => [],
      "Ctrl+T\tWindow/Tile horizontally" => [],
      "Ctrl+P\tWindow/Preferences \u00E9t\u00E9 d\u2019hiver" => [[1, 0, 0, 0x50, 502]],
      "Ctrl+P\tWindow/Preferences \u00E9t\u00E9 d\u2019hivex" => [],
      "Ctrl+G\tWindow/Gr\u00F6\u00DFe anpassen" => [[1, 0, 0, 0x47, 503]],
    }
    cases.each do |entry, expected|
      assert_equal expected, map_for([entry]), entry.inspect
    end
  end

  def test_a_submenu_path_maps_to_the_submenu
    export = P.collect_menu_paths(@menu)["File/Export"]
    assert_equal [[1, 0, 0, 0x45, export]], map_for(["Ctrl+E\tFile/Export"])
  end

  # Of two menu items with the same path the later one wins; a submenu that is no longer
  # a menu has no path, nor has anything below it.
  def test_which_menu_items_a_path_names
    menu = HostSim.build_menu([["&File", [["&New", 100], ["New", 101], ["&Export", [["&3D Model...", 102]]]]]])
    HostSim.configure(shortcuts: ["Ctrl+N\tFile/New", "Ctrl+E\tFile/Export", "Alt+E\tFile/Export/3D Model..."])
    export = P.collect_menu_paths(menu)["File/Export"]
    assert_equal [[0, 1, 0, 0x45, 102], [1, 0, 0, 0x45, export], [1, 0, 0, 0x4E, 101]], P.rebuild_shortcut_map(menu)
    HostSim.destroy_menu(export)
    assert_equal [[1, 0, 0, 0x4E, 101]], P.rebuild_shortcut_map(menu)
    assert_equal ["File", "File/New"], P.collect_menu_paths(menu).keys.sort
  end

  def test_the_later_shortcut_for_a_combination_wins
    map = map_for(["Ctrl+C\tEdit/Copy", "Ctrl+N\tFile/New", "ctrl+c\tEdit/Paste"])
    assert_equal [[1, 0, 0, 0x43, 201], [1, 0, 0, 0x4E, 100]], map
  end

  def test_each_rebuild_starts_afresh
    map_for(["Ctrl+C\tEdit/Copy"])
    assert_equal [[1, 0, 0, 0x4E, 100]], map_for(["Ctrl+N\tFile/New"])
  end

  def test_localized_modifier_words
    strings = { "Ctrl" => "Strg", "Shift" => "Umschalt", "Delete" => "Entf" }
    map = map_for(["Strg+Umschalt+S\tFile/Save As...", "Steuerung+X\tEdit/Cut", "Entf\tEdit/Paste"],
                  strings: strings)
    assert_equal [[0, 0, 0, 0x2E, 201], [0, 0, 0, 0x58, 202], [1, 0, 1, 0x53, 101]], map
  end

  def test_hosts_up_to_13_ask_with_index
    strings = OldHash[{ "Ctrl" => "Strg" }]
    assert_equal [[1, 0, 0, 0x43, 200]], map_for(["Strg+C\tEdit/Copy"], strings: strings, version: "13.0.1")
    assert_equal [[1, 0, 0, 0x43, 200]], map_for(["Strg+C\tEdit/Copy"], strings: strings, version: "14.1.1")
    # Up to Ruby 2.7 a plain Hash has an index of its own, the same method as key.
    if RUBY_VERSION < "3"
      plain = map_for(["Strg+C\tEdit/Copy"], strings: { "Ctrl" => "Strg" }, version: "13.0.1", lookup: :plain)
      assert_equal [[1, 0, 0, 0x43, 200]], plain
    end
    assert_equal "", $stderr.string
  end

  # A plain Hash is turned round once per rebuild instead of asked for every token; the
  # answers are those of Hash#key itself (asked through a lookup of the simulator's).
  def test_a_plain_dictionary_answers_as_hash_key_does
    tricky = Object.new
    def tricky.==(other)
      other == "Strg"
    end
    odd = +"Xyz" # a String whose == of its own takes the token of another length
    def odd.==(other)
      other == "Umschalt"
    end
    long = "Steuerungstaste" * 5 # 75 bytes
    shortcuts = ["Strg+C\tEdit/Copy", "Umschalt+Steuer+S\tFile/Save As...", "Nix+N\tFile/New",
                 "Entf\tEdit/Paste", "Strg+Umschalt+E\tFile/Export/3D Model...", "#{long}+V\tEdit/Paste",
                 "\u00DC+X\tEdit/Cut", "Alt+X+\u00DC\tEdit/Cut"]
    dictionaries = {
      "duplicate values: the first key wins" => { "Ctrl" => "Strg", "Control" => "Strg", "Shift" => "Umschalt" },
      "non-String values" => { "Ctrl" => 17, "Shift" => :Umschalt, "Alt" => nil, "Delete" => 1.5,
                               "Control" => "Strg", "Big" => 2**80, "Arr" => ["Strg"] },
      "a default is no answer" => Hash.new("Ctrl").merge!("Shift" => "Umschalt", "Delete" => "Entf"),
      "a value with an == of its own" => { "Shift" => tricky, "Ctrl" => "Strg" },
      "a String with an == of its own" => { "Shift" => odd, "Ctrl" => "Strg" },
      "strings of another encoding" => { "Ctrl" => "Strg".encode("UTF-16LE"), "Shift" => "Umschalt".b },
      "a token's bytes in another encoding" => { "Delete" => "\u00DC".b, "Alt" => "\u00DC", "Ctrl" => "Strg" },
      "a token's length, other text" => { "Ctrl" => "Strx", "Shift" => "Umschalx", "Alt" => "Strg" },
      "a token of 64 bytes or more" => { "Shift" => "#{long}x", "Ctrl" => long, "Delete" => "Entf" },
    }
    dictionaries.each do |what, strings|
      asked = map_for(shortcuts, strings: strings, lookup: :key)
      turned = map_for(shortcuts, strings: strings, lookup: :plain)
      assert_equal asked, turned, what
      refute_empty turned, what
    end
    assert_equal "", $stderr.string
    first_wins = map_for(["Strg+C\tEdit/Copy"], strings: dictionaries.values.first, lookup: :plain)
    assert_equal [[1, 0, 0, 0x43, 200]], first_wins, "Ctrl, not Control, the first key for Strg"
  end

  # A dictionary that must be asked is asked once per distinct token a found shortcut
  # uses, when a shortcut first needs it: its answers cannot differ between two
  # questions unless it changes as it is asked.
  def test_an_asked_dictionary_hears_each_token_once
    asked = []
    counting = Class.new(Hash) do
      define_method(:key) do |value|
        asked << value
        super(value)
      end
    end
    strings = counting[{ "Ctrl" => "Strg", "Shift" => "Umschalt" }]
    shortcuts = ["Strg+C\tEdit/Copy", "Strg+Umschalt+S\tFile/Save As...", "Alt+Q\tFile/Nothing",
                 "Strg+N\tFile/New", "Umschalt+C\tEdit/Paste"]
    map = map_for(shortcuts, strings: strings)
    assert_equal [[0, 0, 1, 0x43, 201], [1, 0, 0, 0x43, 200], [1, 0, 0, 0x4E, 100], [1, 0, 1, 0x53, 101]], map
    assert_equal %w[Strg C Umschalt S N], asked, "Alt and Q only in a shortcut whose path the menu lacks"
  end

  # Ruby code that a rebuild runs may rebuild the map itself: here the dictionary, asked
  # for the outer rebuild's first token, rebuilds for another list. The outer rebuild's
  # texts stay its own, and it stores its shortcuts over the inner one's.
  def test_a_rebuild_inside_a_rebuild
    menu = @menu
    nested = false
    inner = ["Alt+E\tFile/Export/3D Model...", "Alt+Shift+P\tEdit/Paste", "Ctrl+C\tFile/New"]
    nesting = Class.new(Hash) do
      define_method(:key) do |value|
        unless nested
          nested = true
          HostSim.configure(shortcuts: inner)
          P.rebuild_shortcut_map(menu)
        end
        super(value)
      end
    end.new
    map = map_for(["Ctrl+Shift+S\tFile/Save As...", "Ctrl+C\tEdit/Copy"], strings: nesting)
    assert_equal [[0, 1, 0, 0x45, 102], [0, 1, 1, 0x50, 201], [1, 0, 0, 0x43, 200], [1, 0, 1, 0x53, 101]], map
    assert_equal "", $stderr.string
  end

  # Two rebuilds started one after the other from the outer one's questions: each takes
  # memory of its own, and the outer rebuild's record survives both.
  def test_two_rebuilds_inside_a_rebuild
    menu = @menu
    inner = [["Alt+E\tFile/Export/3D Model...", "Alt+Shift+P\tEdit/Paste"],
             ["Shift+X\tFile/Exit", "Alt+N\tFile/New", "Shift+F5\tEdit/Cut"]]
    rebuilds = []
    depth = 0
    nesting = Class.new(Hash) do
      define_method(:key) do |value|
        list = depth.zero? && inner[rebuilds.size]
        if list
          rebuilds << list
          depth += 1
          begin
            HostSim.configure(shortcuts: list)
            P.rebuild_shortcut_map(menu)
          ensure
            depth -= 1
          end
        end
        super(value)
      end
    end.new
    outer = ["Ctrl+Shift+S\tFile/Save As...", "Ctrl+C\tEdit/Copy", "Ctrl+N\tFile/New"]
    map = map_for(outer, strings: nesting)
    assert_equal inner, rebuilds
    # The second inner rebuild's shortcuts, then the outer one's over them.
    assert_equal [[0, 1, 0, 0x4E, 100], [0, 0, 1, 0x58, 103], [0, 0, 1, 0x74, 202],
                  [1, 0, 0, 0x43, 200], [1, 0, 0, 0x4E, 100], [1, 0, 1, 0x53, 101]].sort, map.sort
    assert_equal "", $stderr.string
  end

  def test_a_menu_that_is_gone_gives_an_empty_map
    menu = HostSim.build_menu(MENU)
    HostSim.destroy_menu(menu)
    HostSim.configure(shortcuts: ["Ctrl+C\tEdit/Copy"])
    assert_equal [], P.rebuild_shortcut_map(menu)
  end

  def test_host_errors_leave_the_map_empty_and_are_reported
    failing_dictionary = Class.new(Hash) do
      def key(*)
        raise KeyError, "lookup failed"
      end
    end.new
    failing_on_alt = Class.new(Hash) do
      def key(value)
        raise KeyError, "no Alt" if value == "Alt"
        super
      end
    end.new
    broken = {
      "shortcuts" => [RuntimeError.new("shortcuts down"), {}, "17", /shortcuts down/],
      "language handler" => [["Ctrl+C\tEdit/Copy"], IOError.new("no strings file"), "17", /no strings file/],
      "a shortcut that is no text" => [["Ctrl+N\tFile/New", 42], {}, "17", /Integer into String/],
      "dictionary" => [["Ctrl+C\tEdit/Copy"], failing_dictionary, "17", /lookup failed/],
      "dictionary without index" => [["Ctrl+C\tEdit/Copy"], {}, "13.0.1", /undefined method [`']index'/, :key],
      # The first shortcut is stored before the dictionary fails on the second one's token.
      "dictionary failing part-way" => [["C\tEdit/Copy", "Alt+N\tFile/New"], failing_on_alt, "17", /no Alt/],
    }
    # Rubies from 3.0 on have no Hash#index: a plain Hash cannot answer a host of 13.
    if RUBY_VERSION >= "3"
      broken["plain Hash without index"] = [["Ctrl+C\tEdit/Copy"], { "Ctrl" => "Strg" }, "13.0.1",
                                            /undefined method [`']index'/, :plain]
    end
    broken.each do |what, (shortcuts, strings, version, reported, lookup)|
      map_for(["Ctrl+C\tEdit/Copy"])
      $stderr = StringIO.new
      assert_equal [], map_for(shortcuts, strings: strings, version: version, lookup: lookup), what
      assert_match reported, $stderr.string, what
      assert_match(/shortcut_map_test\.rb:\d+/, $stderr.string, "#{what}: the backtrace follows")
    end
  end
end
