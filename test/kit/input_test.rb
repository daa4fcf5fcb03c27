require "test_helper"
require "host_kit/host"

# A user's actions (HostSim::Input) as the window system delivers them: the messages
# that reach the host's windows, the keyboard state, and what the host shows after.
# No library is loaded here.
HostSim.start(version: "17.3.116", pages: %w[Front Top Side], containers: [1, 0, 1, 0], palette: false)
require "host_kit/host_loose_windows"

class InputTest < Minitest::Test
  include Win32
  I = HostSim::Input

  def setup
    @view = HostSim.view
    @main = HostSim.main_window
    [@view, @main].each { |w| HostSim.clear_messages(w) }
    HostSim::Screen.forget
  end

  def teardown
    I.release_keys
    HostSim.set_menu(@main, HostSim.menu_bar) unless HostSim.get_menu(@main)
  end

  def key_messages(window = @view)
    HostSim.messages(window).select { |m, _, _| (WM_KEYDOWN..WM_SYSKEYUP).cover?(m) }.map { |m, w, l| [m, w, l] }
  end

  def test_key_texts_give_the_key_and_its_modifiers
    assert_equal [VK_F11, []], I.key_code("F11")
    assert_equal [0x70, []], I.key_code("F1")
    assert_equal [0x87, []], I.key_code("F24")
    assert_equal [0x53, [VK_CONTROL, VK_SHIFT]], I.key_code("Ctrl+Shift+S")
    assert_equal [0x45, [VK_CONTROL, VK_SHIFT]], I.key_code("Strg+Umschalt+E")
    assert_equal [0xBB, [VK_CONTROL]], I.key_code("Ctrl++")
    assert_equal [VK_DELETE, []], I.key_code("Delete")
    assert_equal [0x37, [VK_MENU]], I.key_code("Alt+7")
    assert_equal [0x41, []], I.key_code(0x41)
    error = assert_raises(ArgumentError) { I.key_code("Ctrl+Nothing") }
    assert_match(/unknown key "Nothing"/, error.message)
    assert_raises(ArgumentError) { I.key_code("Hyper+A") }
  end

  def test_a_key_with_modifiers_goes_down_and_up_in_the_view_inside_its_modifiers
    assert_equal 0x51, I.press_key("Ctrl+Shift+Q")
    down = I.key_lparam
    up = I.key_lparam(up: true)
    assert_equal [[WM_KEYDOWN, VK_CONTROL, down], [WM_KEYDOWN, VK_SHIFT, down], [WM_KEYDOWN, 0x51, down],
                  [WM_KEYUP, 0x51, up], [WM_KEYUP, VK_SHIFT, up], [WM_KEYUP, VK_CONTROL, up]], key_messages
    assert_empty key_messages(@main), "the view has the keys, not the frame"
  end

  def test_keyword_modifiers_join_those_of_the_text
    I.press_key("Q", ctrl: true, shift: true, pump: 0)
    assert_equal [VK_CONTROL, VK_SHIFT, 0x51, 0x51, VK_SHIFT, VK_CONTROL], key_messages.map { |_, vk, _| vk }
  end

  # While Alt is held without Ctrl, Windows sends system key messages (bit 29 of lParam
  # set); Alt going up after another key is a plain WM_KEYUP, and Ctrl+Alt keys are
  # plain key messages.
  def test_keys_with_alt_held_come_as_system_keys
    down = I.key_lparam
    up = I.key_lparam(up: true)
    sys_down = I.key_lparam(alt: true)
    sys_up = I.key_lparam(up: true, alt: true)
    {
      "Alt+J" => [[WM_SYSKEYDOWN, VK_MENU, sys_down], [WM_SYSKEYDOWN, 0x4A, sys_down],
                  [WM_SYSKEYUP, 0x4A, sys_up], [WM_KEYUP, VK_MENU, up]],
      "Shift+Alt+Q" => [[WM_KEYDOWN, VK_SHIFT, down], [WM_SYSKEYDOWN, VK_MENU, sys_down],
                        [WM_SYSKEYDOWN, 0x51, sys_down], [WM_SYSKEYUP, 0x51, sys_up],
                        [WM_KEYUP, VK_MENU, up], [WM_KEYUP, VK_SHIFT, up]],
      "Ctrl+Alt+Q" => [[WM_KEYDOWN, VK_CONTROL, down], [WM_KEYDOWN, VK_MENU, down], [WM_KEYDOWN, 0x51, down],
                       [WM_KEYUP, 0x51, up], [WM_KEYUP, VK_MENU, up], [WM_KEYUP, VK_CONTROL, up]],
    }.each do |keys, messages|
      HostSim.clear_messages(@view)
      I.press_key(keys, pump: 0)
      assert_equal messages, key_messages, keys
    end
    assert_empty HostSim.commands, "no shortcut of the host has these keys"
  end

  # Alt let go alone, like F10, starts the menu bar's keyboard mode.
  def test_alt_alone_is_refused
    error = assert_raises(ArgumentError) { I.press_key("Alt") }
    assert_match(/Alt pressed and let go alone/, error.message)
    assert_empty key_messages, "refused before any message"
    I.key_down("Alt")
    assert_raises(ArgumentError) { I.key_up("Alt") }
    assert_equal [WM_SYSKEYDOWN], key_messages.map(&:first), "no message for the release"
    assert_equal 0, HostSim.key_state(VK_MENU) & 0x80, "but the key is up"
  end

  # With the menu bar shown, a key of the host's shortcut list runs its item as it goes
  # down, in the view or the main window: the main frame gets the command (as an
  # accelerator sends it) and the window only the key going up.
  def test_a_shortcut_runs_its_menu_item_while_the_menu_bar_is_shown
    ran = []
    UI.menu("Extensions").add_submenu("Keys").add_item("Go") { ran << :go }
    HostSim.add_shortcut("Ctrl+Shift+G", "Extensions/Keys/Go")
    I.press_key("Ctrl+Shift+G", pump: 0)
    assert_equal [:go], ran
    assert_equal [[WM_KEYDOWN, VK_CONTROL], [WM_KEYDOWN, VK_SHIFT], [WM_KEYUP, 0x47], [WM_KEYUP, VK_SHIFT],
                  [WM_KEYUP, VK_CONTROL]], key_messages.map { |m, vk, _| [m, vk] }
    command = HostSim.messages(@main).find { |m, _, _| m == WM_COMMAND }
    assert_equal I::ACCELERATOR_COMMAND | HostSim.menu_item_command("Extensions/Keys/Go"), command[1]
    I.press_key("Ctrl+Shift+G", window: @main, pump: 0)
    assert_equal %i[go go], ran

    # The host's own items, an Alt key among them (no key message goes down at all),
    # and the "&&" item's path as the shortcut list writes it.
    HostSim::Screen.forget
    HostSim.clear_messages(@view)
    %w[Ctrl+C Alt+D Ctrl+Shift+E].each { |keys| I.press_key(keys, pump: 0) }
    assert_equal ["Edit/Copy", "View/Shadows & Fog", "Camera/Zoom Extents"], HostSim::Screen.commands
    assert_equal [WM_SYSKEYUP, WM_KEYUP], key_messages.select { |_, vk, _| vk == 0x44 || vk == VK_MENU }
                                                      .map(&:first).last(2)
    refute(key_messages.any? { |m, vk, _| vk == 0x44 && m != WM_SYSKEYUP }, "D only goes up")
  end

  # Keys without an item, other modifiers, a held key's repeats, the menu bar gone, or a
  # window outside the main window: no command, the window gets its keys.
  def test_what_runs_no_shortcut
    dialog = HostSim.create_dialog("Keys Dialog")
    HostSim.add_shortcut("F7", "View/Animation") # a submenu
    {
      "a key without an entry" => -> { I.press_key("F9", pump: 0) },
      "other modifiers" => -> { I.press_key("Ctrl+Alt+C", pump: 0) },
      "an entry naming a submenu" => -> { I.press_key("F7", pump: 0) },
      "a window outside the main window" => -> { I.press_key("Ctrl+C", window: dialog, pump: 0) },
      "the menu bar gone" => lambda do
        HostSim.set_menu(@main, nil)
        I.press_key("Ctrl+C", pump: 0)
        HostSim.set_menu(@main, HostSim.menu_bar)
      end,
    }.each do |what, press|
      HostSim.clear_messages(@main)
      press.call
      assert_empty HostSim.commands, what
    end
    I.key_down("Ctrl")
    I.key_down("C")
    I.key_down("C")
    I.key_up("C")
    I.key_up("Ctrl")
    assert_equal ["Edit/Copy", "Edit/Copy"], HostSim::Screen.commands, "each key down, repeats too, as Windows"
  ensure
    HostSim.destroy_window(dialog) if dialog
  end

  # F10 would start the menu bar's keyboard mode, which waits for keys.
  def test_f10_is_refused_before_any_message
    [-> { I.press_key("F10") }, -> { I.key_down("F10") }, -> { I.key_up(0x79) }].each do |press|
      error = assert_raises(ArgumentError, &press)
      assert_match(/F10 starts the menu bar's keyboard mode/, error.message)
    end
    assert_empty key_messages
  end

  def test_a_held_key_repeats_and_the_keyboard_state_follows
    I.key_down("Ctrl")
    I.key_down("Ctrl")
    assert_equal [I.key_lparam, I.key_lparam(repeat: true)], key_messages.map(&:last)
    I.key_up("Ctrl")
    assert_equal I.key_lparam(up: true), key_messages.last.last
    assert_raises(ArgumentError) { I.key_down("Ctrl+A") }
  end

  def test_clicks_and_moves_in_the_view
    I.click(30, 40)
    I.click(5, 6, button: :right, pump: 0)
    I.move_mouse(7, 8)
    I.leave
    mouse = HostSim.messages(@view).select { |m, _, _| m >= WM_MOUSEMOVE && m <= I::WM_RBUTTONUP || m == WM_MOUSELEAVE }
    p1 = I.point(30, 40)
    p2 = I.point(5, 6)
    assert_equal [[WM_MOUSEMOVE, 0, p1], [WM_LBUTTONDOWN, MK_LBUTTON, p1], [WM_LBUTTONUP, 0, p1],
                  [WM_MOUSEMOVE, 0, p2], [I::WM_RBUTTONDOWN, I::MK_RBUTTON, p2], [I::WM_RBUTTONUP, 0, p2],
                  [WM_MOUSEMOVE, 0, I.point(7, 8)], [WM_MOUSELEAVE, 0, 0]], mouse.map { |m, w, l| [m, w, l] }
    assert_raises(ArgumentError) { I.click(1, 1, button: :middle) }
  end

  def test_the_main_window_is_resized_maximised_minimised_and_restored
    left, top, = HostSim.window_rect(@main)
    assert_equal [left, top, left + 700, top + 500], I.resize_main_window(700, 500)
    drag = HostSim.messages(@main).map(&:first) & [WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE]
    assert_equal [WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE], drag
    view_width = HostSim::Screen.view_size[0]
    I.resize_main_window(800, 500)
    assert_equal view_width + 100, HostSim::Screen.view_size[0], "the view takes the new width"
    I.maximize_main_window
    assert_equal :maximized, HostSim::Screen.main_window_state
    I.minimize_main_window
    assert_equal :minimized, HostSim::Screen.main_window_state
    I.restore_main_window
    I.restore_main_window
    assert_equal :normal, HostSim::Screen.main_window_state
    assert_equal [left, top, left + 800, top + 500], HostSim::Screen.main_window_rect
  end

  def test_a_click_on_a_scene_tab_selects_its_scene
    assert_equal %w[Front Top Side], HostSim::Screen.scenes
    assert_equal "Front", HostSim::Screen.selected_scene
    assert_equal 2, I.select_scene("Side")
    assert_equal "Side", HostSim::Screen.selected_scene
    assert_equal 1, I.select_scene(1)
    assert_equal "Top", HostSim::Screen.selected_scene
    assert_raises(ArgumentError) { I.select_scene("Back") }
    HostSim.show_window(HostSim.windows[:scenes_bar], SW_HIDE)
    error = assert_raises(RuntimeError) { I.select_scene("Front") }
    assert_match(/hidden/, error.message)
  ensure
    HostSim.show_window(HostSim.windows[:scenes_bar], SW_SHOWNOACTIVATE)
  end

  def test_menu_items_are_clicked_from_the_menu_bar_only_while_it_is_shown
    ran = []
    UI.menu("Extensions").add_submenu("Kit").add_item("Mark") { ran << :mark }
    id = I.click_menu_item("Extensions/Kit/Mark")
    assert_equal HostSim.menu_item_command("Extensions/Kit/Mark"), id
    assert_equal [:mark], ran
    I.click_menu_item("Edit/Copy")
    assert_equal ["Extensions/Kit/Mark", "Edit/Copy"], HostSim::Screen.clicked_menu_items
    assert_equal ["Extensions/Kit/Mark"], HostSim::Screen.menu_items_run
    assert_equal ["Extensions/Kit/Mark", "Edit/Copy"], HostSim::Screen.commands
    assert_raises(ArgumentError) { I.click_menu_item("Edit/Nothing") }

    HostSim.set_menu(@main, nil)
    error = assert_raises(RuntimeError) { I.click_menu_item("Extensions/Kit/Mark") }
    assert_equal "the main window shows no menu bar: a user cannot click Extensions/Kit/Mark", error.message
    assert_equal [:mark], ran
  end
end
