require "test_helper"
require "host_kit/host"

# The host's texts in English and German: the menu bar as Win32 holds it, the shortcut
# list, the string table, and the Ruby API's variants and failures.
class LocalesTest < Minitest::Test
  H = HostSim
  L = HostSim::Locales
  LOCALES = %i[english german].freeze

  def teardown
    H.stop
  end

  # The text a menu shows: a single "&" marks the mnemonic, "&&" shows as "&".
  def shown(text)
    text.split("\t", 2).first.gsub(/&(.?)/) { Regexp.last_match(1) }
  end

  # A key text's words as the host's shortcut list separates them: at each "+", except
  # that a "+" in the last place is a word (Ctrl++ is Ctrl and +).
  def words(key)
    out = []
    start = 0
    key.each_char.with_index do |c, j|
      last = j == key.size - 1
      next unless c == "+" || last
      out << key[start..(last ? j : j - 1)]
      start = j + 1
    end
    out
  end

  def units(text)
    text.encode("UTF-16LE").bytesize / 2
  end

  # Pairs of the two menus' items at the same place, submenus walked.
  def each_item_pair(english, german, &block)
    assert_equal english.size, german.size
    english.zip(german).each do |e, g|
      next assert_equal(:separator, g) if e == :separator
      yield e, g
      each_item_pair(e[1], g[1], &block) if e[1].is_a?(Array)
    end
  end

  def test_the_menu_bar_reads_back_whole_in_each_locale
    LOCALES.each do |locale|
      H.start(locale: locale)
      assert_equal L.defaults(locale)[:menu], H.menu_items(H.get_menu(H.main_window)), locale
    end
  end

  def test_both_menus_have_the_same_commands_in_the_same_places
    ids = []
    each_item_pair(L::ENGLISH_MENU, L::GERMAN_MENU) do |e, g|
      assert_equal e[1].class, g[1].class, e[0]
      assert_equal e[1], g[1], e[0] unless e[1].is_a?(Array)
      assert_equal e.drop(2), g.drop(2), e[0]
      assert_equal e[0].include?("\t"), g[0].include?("\t"), e[0]
      ids << e[1] unless e[1].is_a?(Array)
    end
    assert_equal ids.uniq, ids
  end

  def test_german_menu_texts_are_the_translations_of_the_english_ones
    translated = 0
    each_item_pair(L::ENGLISH_MENU, L::GERMAN_MENU) do |e, g|
      # "Delete" in the table is the key's name; the menu item is "Löschen".
      german = shown(e[0]) == "Delete" ? "Löschen" : L::GERMAN_STRINGS.fetch(shown(e[0]))
      assert_equal german, shown(g[0])
      translated += 1
    end
    assert_operator translated, :>=, 40
  end

  def test_menu_edge_items
    [L::ENGLISH_MENU, L::GERMAN_MENU].each do |menu|
      texts = L.menu_paths(menu).keys.map { |path| path.split("/").last }
      long = L.menu_paths(menu).keys.find { |path| units(path.split("/").last) > 256 }
      refute_nil long
      items = menu.flat_map { |_, sub| sub.is_a?(Array) ? sub : [] }
      long_item = items.find { |i| i != :separator && units(i[0]) > 256 }
      assert_operator units(long_item[0].split("\t").first), :>, 256
      assert_includes long_item[0], "\t" # its shortcut text lies beyond 256 units
      assert(items.any? { |i| i != :separator && i[0].include?("&&") })
      assert(texts.any? { |t| t.include?("  ") }, "the path text of the && item")
      assert(items.any? { |i| i != :separator && i[1].is_a?(Array) })
      assert(items.include?(:separator))
    end
  end

  # Every shortcut but the deliberate edge entries names a menu item or submenu of its
  # locale's menu; the edge entries lack a TAB or name nothing.
  def test_shortcut_paths_resolve_in_their_menu
    LOCALES.each do |locale|
      data = L.defaults(locale)
      paths = L.menu_paths(data[:menu])
      edges = L::EDGE_SHORTCUTS.fetch(locale)
      data[:shortcuts].each do |entry|
        key, path = entry.split("\t", 2)
        if edges.include?(entry)
          assert(path.nil? || !paths.key?(path), entry)
        else
          assert paths.key?(path), "#{locale}: #{entry.inspect}"
          refute_empty key
        end
      end
      assert_equal edges, edges & data[:shortcuts]
    end
  end

  # Entry by entry the German list names the same command with the same keys, the key
  # words turning back into the English ones through the German string table.
  def test_german_shortcuts_translate_the_english_ones
    english_paths = L.menu_paths(L::ENGLISH_MENU)
    german_paths = L.menu_paths(L::GERMAN_MENU)
    target = lambda do |paths, path|
      value = paths[path]
      value.is_a?(Array) ? value.flatten.grep(Integer) : value
    end
    assert_equal L::ENGLISH_SHORTCUTS.size, L::GERMAN_SHORTCUTS.size
    L::ENGLISH_SHORTCUTS.zip(L::GERMAN_SHORTCUTS).each do |english, german|
      e_key, e_path = english.split("\t", 2)
      g_key, g_path = german.split("\t", 2)
      back = words(g_key).map { |word| L::GERMAN_STRINGS.key(word) || word }
      assert_equal words(e_key), back, german
      next if e_path.nil? || !english_paths.key?(e_path)
      assert_equal target.call(english_paths, e_path), target.call(german_paths, g_path), german
    end
    %w[Strg+C Strg+Umschalt+S Alt+Rücktaste Strg++].each do |key|
      assert(L::GERMAN_SHORTCUTS.any? { |s| s.start_with?("#{key}\t") }, key)
    end
    assert(L::ENGLISH_SHORTCUTS.any? { |s| s.start_with?("Ctrl++\t") })
  end

  def test_string_tables
    { english: L::ENGLISH_STRINGS, german: L::GERMAN_STRINGS }.each do |locale, strings|
      H.start(locale: locale, main_window: false)
      table = LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)
      assert_kind_of Hash, table
      assert_equal strings, table
      L::DIALOG_CAPTIONS.each { |caption| assert table.key?(caption), "#{locale}: #{caption}" }
    end
    assert_equal 13, L::DIALOG_CAPTIONS.size
    L::DIALOG_CAPTIONS.each { |c| refute_equal c, L::GERMAN_STRINGS[c] }
    assert_equal %w[Strg Umschalt Alt], L::GERMAN_STRINGS.values_at("Ctrl", "Shift", "Alt")
    L::ENGLISH_STRINGS.each { |english, text| assert_equal english, text }
    values = L::GERMAN_STRINGS.values
    assert_equal values.uniq, values, "every German text leads back to one English text"
  end

  def test_locale_defaults_and_explicit_options
    H.start(locale: :german, main_window: false, strings_without: ["Fog"])
    assert_equal L::GERMAN_SHORTCUTS, Sketchup.get_shortcuts
    table = LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)
    refute table.key?("Fog")
    assert_equal L::GERMAN_STRINGS.size - 1, table.size
    assert_equal "Ebenen", table["Layers"]

    H.start(locale: :german, main_window: false, shortcuts: ["Strg+X\tBearbeiten/Ausschneiden"], strings: {})
    assert_equal ["Strg+X\tBearbeiten/Ausschneiden"], Sketchup.get_shortcuts
    assert_empty LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)

    H.start(locale: :german, menu: nil)
    assert_nil H.get_menu(H.main_window)
    H.start(locale: :english, menu: L::GERMAN_MENU)
    assert_equal L::GERMAN_MENU, H.menu_items(H.get_menu(H.main_window))
    assert_equal L::ENGLISH_SHORTCUTS, Sketchup.get_shortcuts

    H.configure(locale: :german)
    assert_equal L::GERMAN_SHORTCUTS, Sketchup.get_shortcuts
    assert_raises(ArgumentError) { H.start(locale: :french) }
  end

  # The string table: after 13 the host's plain Hash, the very one the handler keeps;
  # up to 13 a Hash with an `index` of its own and no `key`, as the old hosts' Ruby had
  # it; the other shapes when a test asks for them.
  def test_the_string_table_by_generation_and_on_request
    {
      ["8.0.5", nil] => [true, false], ["13.0.1", nil] => [true, false], ["14.0.4900", nil] => :plain,
      ["17.3.116", nil] => :plain, ["17.3.116", 12] => [true, false], ["8.0.5", :both] => [true, true],
      ["17.3.116", :key] => [false, true], ["8.0.5", :index] => [true, false], ["8.0.5", :plain] => :plain,
    }.each do |(version, variant), shape|
      options = variant.is_a?(Symbol) ? { lookup: variant } : { generation: variant }
      H.start(version: version, locale: :german, main_window: false, **options)
      table = LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)
      label = [version, variant].inspect
      if shape == :plain
        assert_instance_of Hash, table, label
        assert_empty table.singleton_methods, label
        assert_same H.config[:strings], table, label
        assert_equal "Shift", table.key("Umschalt"), label
      else
        index, key = shape
        refute_empty table.singleton_class.ancestors & [HostSim::IndexLookup, HostSim::KeyLookup], label
        assert_equal [index, key], [table.respond_to?(:index), table.respond_to?(:key)], label
        assert_equal "Ctrl", table.index("Strg"), label if index
        assert_equal "Shift", table.key("Umschalt"), label if key
        assert_nil table.public_send(index ? :index : :key, "Unbekannt"), label
      end
      assert_equal "Nebel", table["Fog"], label
    end
    assert_raises(ArgumentError) { H.start(lookup: :value) }
    error = assert_raises(ArgumentError) { H.start(version: "17.3.116", lookup_error: KeyError.new("x")) }
    assert_match(/lookup_error: needs lookup:/, error.message)
  end

  def test_the_ruby_api_raises_on_request
    error = RuntimeError.new("lookup broke")
    H.start(version: "8.0.5", main_window: false, lookup_error: error)
    table = LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)
    assert_same error, assert_raises(RuntimeError) { table.index("Strg") }
    assert_equal "Ctrl", table["Ctrl"], "reading the table itself still works"

    H.configure(shortcuts: IOError.new("no shortcuts"), strings: KeyError.new("no strings"))
    assert_raises(IOError) { Sketchup.get_shortcuts }
    assert_raises(KeyError) { LanguageHandler.new("Localizable.strings") }
    H.configure(shortcuts: [], strings: { "Fog" => "Nebel" }, lookup_error: nil)
    assert_equal "Fog", LanguageHandler.new("x").instance_variable_get(:@strings).index("Nebel")

    strict = Hash.new { |_, text| raise ArgumentError, "no #{text}" }
    H.configure(strings: strict)
    table = LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)
    assert_raises(ArgumentError) { table["Fog"] }
  end
end
