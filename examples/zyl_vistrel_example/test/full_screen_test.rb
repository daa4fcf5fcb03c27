# host-kit-table: 12.0.3 15.3.331 17.3.116
# The example plug-in as a user has it, on a host below 13, one of 13 to 15 and one of
# 16 on (script/test-plugin runs this file once for each): installed into the host,
# full screen entered from its menu item or its shortcut, which the user gave the item,
# and the shortcut working while the menu bar is gone.
require "host_kit_test"

MENU_ITEM = "Extensions/Zyl::Vistrel Example/Full Screen".freeze
# A toolbar container hidden at start: leaving full screen must leave it hidden.
HostSim.start(version: HostSim.table_entry, pages: %w[Front Top],
              containers: [2, 0, { toolbars: 1, visible: false }, 1])
HostSim.add_shortcut("F11", MENU_ITEM)
PLUGIN = HostSim.install_plugin

class FullScreenTest < Minitest::Test
  S = HostSim::Screen
  I = HostSim::Input

  def setup
    @windowed = S.state
    S.forget
  end

  def teardown
    Zyl::VistrelExample::FullScreen.leave
    HostSim.set_menu(HostSim.main_window, HostSim.menu_bar) unless S.menu_bar?
  end

  # The line the example's observer writes for the view's size now.
  def view_size_line
    width, height = S.view_size
    "Zyl::Vistrel Example: the 3D view is #{width} x #{height} pixels\n"
  end

  def assert_full_screen
    assert S.full_screen?, "full screen"
    assert_equal({ menu_bar: false, status_bar: false, scenes_bar: false,
                   toolbar_containers: [false] * 4, toolbars: 0 }, S.bars)
    primary = HostSim.monitors.find { |m| m[:primary] }
    assert_equal primary.fetch(:rect), S.main_window_rect, "the whole monitor"
    assert_equal primary.fetch(:rect), S.view_rect, "the view takes all of it, without its border"
  end

  def test_it_installs_with_the_library_and_registers_its_extension
    assert_equal ["zyl_vistrel_example"], PLUGIN.names
    assert PLUGIN.library_added, "the build's library, as script/package packs it"
    assert_empty PLUGIN.files.grep(%r{/test/}), "the tests stay behind"
    extension = HostSim.extensions.fetch(0)
    assert_equal ["Zyl::Vistrel Example", true], [extension.name, extension.loaded?]
    assert_equal File.join(HostSim.plugins_folder, "zyl_vistrel_example", "lib"), Zyl::Vistrel::LOADED_FROM
    assert_equal HostSim.table_entry, Sketchup.version
  end

  def test_the_menu_item_takes_the_host_full_screen_without_its_bars
    assert_equal({ menu_bar: true, status_bar: true, scenes_bar: true,
                   toolbar_containers: [true, true, false, true], toolbars: 3 }, S.bars)
    refute S.full_screen?
    out, err = capture_io { I.click_menu_item(MENU_ITEM) }
    assert_equal "", err
    assert_full_screen
    assert_equal view_size_line, out.lines.last, "the observer reports the view's new size"
    assert_equal [MENU_ITEM], S.menu_items_run
    error = assert_raises(RuntimeError) { I.click_menu_item(MENU_ITEM) }
    assert_match(/no menu bar/, error.message)
  end

  def test_the_shortcut_leaves_full_screen_while_the_menu_bar_is_gone
    capture_io { I.click_menu_item(MENU_ITEM) }
    assert_full_screen
    out, err = capture_io { I.press_key("F11") }
    assert_equal "", err
    assert_same_state @windowed, S.state, "back as it was"
    assert_equal view_size_line, out.lines.last
    assert_equal [MENU_ITEM, MENU_ITEM], S.menu_items_run, "the item, then its shortcut"
    assert_equal [MENU_ITEM], S.clicked_menu_items

    capture_io { I.click_menu_item(MENU_ITEM) }
    assert_full_screen
    capture_io { I.press_key("F11") }
    assert_same_state @windowed, S.state, "and again"
  end

  # With the menu bar gone before (another plug-in took it away) the shortcut enters
  # full screen too, and leaving it leaves the menu bar gone.
  def test_the_shortcut_enters_and_leaves_full_screen_without_the_menu_bar
    HostSim.set_menu(HostSim.main_window, nil)
    HostSim.pump(20)
    before = S.state
    capture_io { I.press_key("F11") }
    assert_full_screen
    capture_io { I.press_key("F11") }
    assert_same_state before, S.state
    assert_equal [MENU_ITEM, MENU_ITEM], S.menu_items_run
    assert_empty S.clicked_menu_items
  end

  # With the menu bar shown the host runs the item of its shortcut itself, as the key
  # goes down; the key going up then finds the menu bar gone, and the library must not
  # run the item a second time.
  def test_the_shortcut_enters_full_screen_with_the_menu_bar_shown
    assert S.menu_bar?
    out, err = capture_io { I.press_key("F11") }
    assert_equal "", err
    assert_full_screen
    assert_equal view_size_line, out.lines.last
    assert_equal [MENU_ITEM], S.menu_items_run, "once: the host ran it, the library did not again"
    assert_empty S.clicked_menu_items

    capture_io { I.press_key("F11") }
    assert_same_state @windowed, S.state, "and the shortcut leaves it again"
    assert_equal [MENU_ITEM, MENU_ITEM], S.menu_items_run
  end

  def test_a_key_without_a_shortcut_changes_nothing
    capture_io { I.press_key("F9") }
    assert_same_state @windowed, S.state
    assert_empty S.menu_items_run
    assert_empty S.commands
  end
end
