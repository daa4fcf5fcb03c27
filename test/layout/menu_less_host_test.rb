require "test_helper"
require "host_kit/host"
require "observers"
require "frame_states"

# A host whose frame had no menu at load. No test here enters full screen through the
# library, so no placement was ever saved in this process.
HostSim.start(version: "13.0.4812", menu: nil, palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"

class MenuLessHostTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup
  F = FrameStates

  def setup
    @main = HostSim.main_window
    F.put(@main, :normal)
  end

  def teardown
    HostSim.set_menu(@main, nil)
    HostSim.set_window_style(@main, Win32::GWL_STYLE, F::WINDOWED_BASE_STYLE)
    F.put(@main, :normal)
  end

  def test_there_is_no_menu_bar_to_set_or_take_away
    assert_nil HostSim.menu_bar
    refute S.is_menu_bar_set?, "no menu is not the menu bar"
    assert_equal [false, false], [S.set_menu_bar(true), S.set_menu_bar(false)]
    other = HostSim.build_menu([["&Other", 1]])
    HostSim.set_menu(@main, other)
    refute S.is_menu_bar_set?
    assert_equal [false, false], [S.set_menu_bar(true), S.set_menu_bar(false)]
    assert_equal other, HostSim.get_menu(@main), "some other menu is never removed"
  end

  # The caption went some other way: leaving gives the window its framed style back,
  # visible, and leaves it where it is, since there is no placement to give it; restore
  # mode 1 maximises it from there, so that a maximised style is a maximised window, and
  # its normal rectangle stays the one it had.
  def test_leaving_without_a_saved_placement_keeps_the_window_in_place
    F.put(@main, :maximized)
    maximized_rect = HostSim.window_rect(@main)
    # [restore mode, state after, style after, rectangle after (nil: where it was)]
    [[0, :normal, F::WINDOWED_BASE_STYLE, nil],
     [1, :maximized, F::WINDOWED_BASE_STYLE | F::WS_MAXIMIZE, maximized_rect],
     [2, :normal, F::WINDOWED_BASE_STYLE, nil]].each do |mode, state, style, after_rect|
      label = "restore mode #{mode}"
      F.put(@main, :normal)
      HostSim.move_window(@main, 60, 50, 700, 500)
      rect = HostSim.window_rect(@main)
      HostSim.set_window_style(@main, Win32::GWL_STYLE, F.style(@main) & ~Win32::WS_CAPTION)
      assert S.is_full_screen?, label
      S.switch_full_screen(false, mode)
      refute S.is_full_screen?, label
      assert_equal [style, F::WS_EX_WINDOWEDGE], [F.style(@main), F.ex_style(@main)], label
      assert HostSim.visible?(@main), label
      assert_equal [state, after_rect || rect], [F.state(@main), HostSim.window_rect(@main)], label
      assert_equal rect, HostSim.placement(@main)[:normal_rect], label
    end
  end
end
