require "test_helper"
require "host_kit/host"

# What HostSim::Screen reads back, against what the window system says: the bars, full
# screen, the view, the host's loose windows at start, and the commands it ran. No
# library is loaded here.
HostSim.start(version: "15.3.331", pages: %w[Front Top], containers: [2, 0, { toolbars: 1, visible: false }, 1],
              dialogs: ["Entity Info", { caption: "Hidden Box", visible: false }], trays: [{ dock: :right }],
              floating_toolbars: 1, palette: false)

class ScreenTest < Minitest::Test
  include Win32
  S = HostSim::Screen

  def setup
    @main = HostSim.main_window
    @windows = HostSim.windows
    S.forget
  end

  def test_the_bars_as_the_host_starts
    assert_equal({ menu_bar: true, status_bar: true, scenes_bar: true,
                   toolbar_containers: [true, true, false, true], toolbars: 3 }, S.bars)
    refute S.full_screen?
    assert S.view_border?
    assert_equal :normal, S.main_window_state
  end

  def test_hidden_bars_and_the_menu_bar_taken_away
    HostSim.show_window(@windows[:status_bar], SW_HIDE)
    HostSim.show_window(@windows[:containers][0], SW_HIDE)
    HostSim.set_menu(@main, nil)
    bars = S.bars
    assert_equal [false, false, [false, true, false, true], 1],
                 bars.values_at(:menu_bar, :status_bar, :toolbar_containers, :toolbars)
    assert bars[:scenes_bar]
  ensure
    HostSim.set_menu(@main, HostSim.menu_bar)
    HostSim.show_window(@windows[:status_bar], SW_SHOWNOACTIVATE)
    HostSim.show_window(@windows[:containers][0], SW_SHOWNOACTIVATE)
  end

  # Full screen: no caption and the whole of one monitor; either alone is not.
  def test_full_screen_is_no_caption_over_a_whole_monitor
    rect = HostSim.window_rect(@main)
    style = HostSim.window_style(@main, GWL_STYLE)
    left, top, right, bottom = HostSim.monitors.first.fetch(:rect)
    HostSim.move_window(@main, left, top, right - left, bottom - top)
    refute S.full_screen?, "a caption still"
    HostSim.set_window_style(@main, GWL_STYLE, style & ~WS_CAPTION)
    assert S.full_screen?
    HostSim.move_window(@main, left, top, right - left - 1, bottom - top)
    refute S.full_screen?, "not the whole monitor"
  ensure
    HostSim.set_window_style(@main, GWL_STYLE, style)
    HostSim.move_window(@main, rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1])
  end

  def test_the_view_rectangle_and_size
    left, top, right, bottom = S.view_rect
    assert_equal HostSim.window_rect(HostSim.view), [left, top, right, bottom]
    width, height = S.view_size
    assert_operator width, :<, right - left, "the border is not drawing area"
    assert_operator height, :>, 0
  end

  def test_the_loose_windows_of_the_start_options
    shown = S.other_windows
    assert_includes shown, "Entity Info"
    refute_includes shown, "Hidden Box"
    assert_includes shown, "Toolbar 1", "the floating toolbar's frame, with its toolbar's name"
    tray = HostSim.direct_children(@main).find { |w| HostSim.class_name(w).start_with?("Afx:ControlBar:") }
    assert tray, "a docked tray"
  end

  def test_commands_by_their_menu_paths_and_by_id
    HostSim.send_message(@main, WM_COMMAND, HostSim.command_id("Edit/Copy"), 0)
    HostSim.send_message(@main, WM_COMMAND, 31_999, 0)
    assert_equal ["Edit/Copy", 31_999], S.commands
    S.forget
    assert_empty S.commands
  end

  def test_a_failing_menu_item_is_reported_and_recorded
    UI.menu("Extensions").add_item("Broken") { raise ArgumentError, "no" }
    _, err = capture_io { HostSim::Input.click_menu_item("Extensions/Broken") }
    assert_match(/ArgumentError: no/, err)
    path, error = S.menu_item_errors.fetch(0)
    assert_equal ["Extensions/Broken", ArgumentError], [path, error.class]
    assert_equal ["Extensions/Broken"], S.menu_items_run
  end

  def test_state_gathers_it_all
    state = S.state
    assert_equal S.bars, state.reject { |k, _| !S.bars.key?(k) }
    assert_equal [false, S.view_rect, "Front"], state.values_at(:full_screen, :view_rect, :selected_scene)
  end
end
