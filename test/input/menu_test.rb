require "test_helper"
require "host_kit/host"

# The host's menu bar for these tests: mnemonics, TAB-separated shortcut texts,
# submenus, separators, a checked and a grayed item.
MENU_BAR = [
  ["&File", [["&New\tCtrl+N", 57600], ["&Open...\tCtrl+O", 57601], ["&Save\tCtrl+S", 57603],
             :separator, ["E&xit", 57665]]],
  ["&Edit", [["&Undo\tAlt+Backspace", 57643], :separator, ["Cu&t\tShift+Delete", 57635],
             ["&Copy\tCtrl+C", 57634], ["&Paste\tCtrl+V", 57637],
             ["&Delete\tDelete", 21021]]],
  ["&View", [["&Toolbars...", 21460], ["&Hidden Geometry", 21154, { checked: true }],
             ["&Animation", [["&Add Scene", 21162], ["&Play", 21163, { grayed: true }]]]]],
].freeze

HostSim.start(menu: MENU_BAR)
require "zyl_vistrel"

# Zyl::Vistrel::Menu on the host's own menu bar (MENU_BAR) and on popup menus built for
# a test.
class MenuTest < Minitest::Test
  Menu = Zyl::Vistrel::Menu
  INVALID_MENU = "Given handle does not reference a valid menu!"

  # Every function that takes a menu handle: an item argument that exists in the host's
  # menu bar, and what the function gives for no menu.
  HANDLE_FUNCTIONS = {
    get_item_count: [[], -1],
    get_item_id: [[0], -1],
    get_sub_menu: [[0], nil],
    get_item_string_by_pos: [[0], nil],
    get_item_string_by_id: [[57600], nil],
    is_item_checked_by_pos?: [[0], false],
    is_item_checked_by_id?: [[21154], false],
    is_item_grayed_by_pos?: [[0], false],
    is_item_grayed_by_id?: [[21163], false],
  }.freeze
  ITEM_FUNCTIONS = HANDLE_FUNCTIONS.keys - [:get_item_count]

  def setup
    @menus = []
    @bar = HostSim.get_menu(HostSim.main_window)
  end

  def teardown
    @menus.each { |menu| HostSim.destroy_menu(menu) }
  end

  def popup(spec)
    HostSim.build_popup_menu(spec).tap { |menu| @menus << menu }
  end

  def destroyed_menu
    menu = HostSim.build_popup_menu([["gone", 1]])
    HostSim.destroy_menu(menu)
    menu
  end

  def sub_menu(*path)
    path.inject(@bar) { |menu, pos| Menu.get_sub_menu(menu, pos) }
  end

  def test_is_valid_is_true_only_for_a_live_menu
    refute_nil @bar
    cases = {
      "menu bar" => [@bar, true], "submenu" => [sub_menu(0), true],
      "popup" => [popup([["a", 1]]), true], "zero" => [0, false],
      "window" => [HostSim.main_window, false], "destroyed menu" => [destroyed_menu, false],
    }
    cases.each { |name, (handle, expected)| assert_same expected, Menu.is_valid?(handle), name }
  end

  def test_is_valid_converts_its_argument_as_a_plain_number
    [nil, "menu"].each do |handle|
      error = assert_raises(TypeError) { Menu.is_valid?(handle) }
      refute_equal INVALID_MENU, error.message
    end
  end

  def test_no_menu_is_accepted_and_reported_in_the_result
    HANDLE_FUNCTIONS.each do |function, (args, expected)|
      [nil, 0].each do |handle|
        assert_same expected, Menu.send(function, handle, *args), "#{function}(#{handle.inspect})"
      end
    end
  end

  def test_a_handle_that_is_no_menu_raises_before_the_item_is_read
    [HostSim.main_window, destroyed_menu, -1].each do |handle|
      HANDLE_FUNCTIONS.each do |function, (args, _)|
        assert_raises_with(TypeError, INVALID_MENU) { Menu.send(function, handle, *args) }
        next if args.empty?
        [nil, "x", 2**40].each do |item|
          assert_raises_with(TypeError, INVALID_MENU) { Menu.send(function, handle, item) }
        end
      end
    end
  end

  def test_a_handle_that_is_not_a_number_raises_rubys_type_error
    HANDLE_FUNCTIONS.each do |function, (args, _)|
      error = assert_raises(TypeError, function) { Menu.send(function, "menu", *args) }
      refute_equal INVALID_MENU, error.message
    end
  end

  def test_item_arguments_follow_the_integer_rule
    menu = popup([["zero", 70], ["one", 71]])
    assert_equal 71, Menu.get_item_id(menu, 1.9)
    assert_equal "one", Menu.get_item_string_by_id(menu, 71.5)
    ITEM_FUNCTIONS.each do |function|
      [nil, "1", :one].each do |item|
        error = assert_raises(TypeError, "#{function}(#{item.inspect})") { Menu.send(function, menu, item) }
        refute_equal INVALID_MENU, error.message
      end
      assert_raises(RangeError, function) { Menu.send(function, menu, 2**31) }
    end
  end

  def test_get_item_count
    assert_equal MENU_BAR.size, Menu.get_item_count(@bar)
    MENU_BAR.each_with_index do |(_, items), pos|
      assert_equal items.size, Menu.get_item_count(sub_menu(pos)), pos
    end
    assert_equal 0, Menu.get_item_count(popup([]))
  end

  def test_get_item_id
    menu = popup([["command", 7], ["submenu", [["inner", 8]]], :separator, ["high", 0x8000_0001]])
    cases = {
      "command" => [menu, 0, 7], "submenu item" => [menu, 1, -1], "separator" => [menu, 2, 0],
      "id above 2**31 as signed 32 bits" => [menu, 3, -0x7FFF_FFFF],
      "past the last item" => [menu, 4, -1], "negative position" => [menu, -1, -1],
      "host's submenu item" => [@bar, 2, -1], "host's command" => [sub_menu(0), 4, 57665],
    }
    cases.each { |name, (m, pos, expected)| assert_equal expected, Menu.get_item_id(m, pos), name }
  end

  def test_get_sub_menu_opens_the_submenu_of_its_item
    file = Menu.get_sub_menu(@bar, 0)
    assert_kind_of Integer, file
    assert Menu.is_valid?(file)
    assert_equal "&New\tCtrl+N", Menu.get_item_string_by_pos(file, 0)
    animation = Menu.get_sub_menu(Menu.get_sub_menu(@bar, 2), 2)
    assert_equal %w[&Add\ Scene &Play], [0, 1].map { |pos| Menu.get_item_string_by_pos(animation, pos) }
    refute_equal file, animation
  end

  def test_get_sub_menu_is_nil_for_items_without_one
    file = sub_menu(0)
    { "command" => 0, "separator" => 3, "past the last item" => 5, "negative" => -1 }.each do |name, pos|
      assert_nil Menu.get_sub_menu(file, pos), name
    end
  end

  def test_item_text_comes_back_as_the_menu_holds_it
    long = "#{'x' * 4999}\u{1F600}"
    texts = ["&Open...\tCtrl+O", "Cu&&t && paste", "Öffnen… \u{1F600}", long]
    menu = popup(texts.each_with_index.map { |text, i| [text, 100 + i] })
    texts.each_with_index do |text, i|
      [Menu.get_item_string_by_pos(menu, i), Menu.get_item_string_by_id(menu, 100 + i)].each do |result|
        assert_equal text, result
        assert_equal Encoding::UTF_8, result.encoding
      end
    end
    MENU_BAR.each_with_index do |(title, _), pos|
      assert_equal title, Menu.get_item_string_by_pos(@bar, pos)
    end
  end

  def test_item_text_by_id_is_found_in_submenus
    { 57600 => "&New\tCtrl+N", 21021 => "&Delete\tDelete", 21163 => "&Play" }.each do |id, text|
      assert_equal text, Menu.get_item_string_by_id(@bar, id)
    end
    assert_nil Menu.get_item_string_by_id(@bar, 4242)
  end

  # Owner-drawn and bitmap items hold no string for the query, even where the menu keeps
  # a text beside them: the system copies nothing into the buffer for them.
  def test_items_without_text_give_nil
    items = [:separator, ["", 1], [nil, 2], [nil, 3, { owner_draw: true }], [nil, 4, { bitmap: true }],
             ["drawn", 5, { owner_draw: true }], ["picture", 6, { bitmap: true }]]
    menu = popup(items)
    (-1..items.size).each { |pos| assert_nil Menu.get_item_string_by_pos(menu, pos), "position #{pos}" }
    (1..6).each { |id| assert_nil Menu.get_item_string_by_id(menu, id), "id #{id}" }
    assert_equal 7, Menu.get_item_count(menu)
  end

  # Grayed means both state bits, MF_GRAYED (0x1) and MF_DISABLED (0x2).
  def test_checked_and_grayed_state
    cases = [
      [{}, false, false], [{ checked: true }, true, false], [{ grayed: true }, false, false],
      [{ disabled: true }, false, false], [{ grayed: true, disabled: true }, false, true],
      [{ checked: true, grayed: true, disabled: true }, true, true],
    ]
    menu = popup(cases.each_with_index.map { |(options, _, _), i| ["item #{i}", 200 + i, options] })
    cases.each_with_index do |(options, checked, grayed), i|
      assert_same checked, Menu.is_item_checked_by_pos?(menu, i), "checked by pos #{options}"
      assert_same checked, Menu.is_item_checked_by_id?(menu, 200 + i), "checked by id #{options}"
      assert_same grayed, Menu.is_item_grayed_by_pos?(menu, i), "grayed by pos #{options}"
      assert_same grayed, Menu.is_item_grayed_by_id?(menu, 200 + i), "grayed by id #{options}"
    end
    assert_same true, Menu.is_item_checked_by_id?(@bar, 21154)
    assert_same false, Menu.is_item_grayed_by_id?(@bar, 21163), "the host's &Play is grayed only"
  end

  def test_state_of_an_item_that_does_not_exist_is_false
    menu = popup([["only", 300, { checked: true, grayed: true, disabled: true }]])
    [[1, 301], [-1, -1]].each do |pos, id|
      assert_same false, Menu.is_item_checked_by_pos?(menu, pos)
      assert_same false, Menu.is_item_grayed_by_pos?(menu, pos)
      assert_same false, Menu.is_item_checked_by_id?(menu, id)
      assert_same false, Menu.is_item_grayed_by_id?(menu, id)
    end
  end

  # The simulator opens the menu in its modal loop and runs the block from inside it; if
  # nothing closes the menu, its own timer does after a while.
  def test_end_closes_the_menu_open_on_this_thread
    menu = popup([["open", 400]])
    tracked = HostSim.track_popup_menu(menu, HostSim.main_window) { Menu.end }
    assert tracked[:ran], "the block ran inside the menu loop"
    assert_same true, tracked[:result]
    refute tracked[:timed_out], "Menu.end closed the menu"
    assert_equal 0, tracked[:command]

    untouched = HostSim.track_popup_menu(menu, HostSim.main_window) { :nothing }
    assert untouched[:timed_out], "without Menu.end the menu stays open"
  end
end
