require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "cursor_lock"

# A host without any window: the handles are nil and the viewport's client area is all
# zero (never numbers read from an unset rectangle).
HostSim.start(version: "17.3.116", main_window: false)
# A top-level window of the view's class is no viewport without a main window to hold
# it; nor is one of another program, which the search would meet just the same.
STRAY_VIEW = HostSim.create_test_window(HostSim.window_classes[:view], Win32::WS_POPUP, 0, nil, 0, 0, 50, 40)
require "zyl_vistrel"

class NoMainWindowQueriesTest < Minitest::Test
  include CursorLock

  S = Zyl::Vistrel::Sketchup

  def test_the_handles_are_nil
    assert_nil S.get_main_window
    assert_nil S.get_menu_bar
    assert_nil S.get_viewport
    assert_nil S.find_window_by_caption(HostSim::MAIN_FRAME_CAPTION)
  end

  def test_the_viewport_geometry_is_zero_and_the_cursor_stays_on_the_screen
    assert_equal [0, 0, 0, 0], S.get_viewport_rect
    assert_equal [0, 0], S.get_viewport_origin
    assert_equal [0, 0], S.get_viewport_size
    assert_equal [0, 0], S.get_viewport_center
    HostSim.set_cursor_pos(123, 45)
    assert_equal [123, 45], Zyl::Vistrel::Cursor.get_pos(2)
  end

  def test_the_executable_path_does_not_need_the_host_windows
    assert_match %r{/ruby\.exe\z}i, S.get_executable_path
  end
end
