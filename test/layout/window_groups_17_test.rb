require "test_helper"
require "host"
require "observers"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"
require "window_group_cases"

class WindowGroups17Test < Minitest::Test
  include WindowGroupCases

  def expected
    { toolbars: %i[mini_frame] }
  end

  # From 16 the host has no dialog toggle to use: its dialogs are hidden one by one.
  def test_the_host_dialogs_are_shown_and_hidden_one_by_one
    dialogs = HostSim.host_dialog_captions.first(3).map { |caption| HostSim.create_dialog(caption) }
    dialogs.each { |d| HostSim.clear_messages(d) }
    assert_equal 3, sketchup.show_dialogs(false)
    dialogs.each { |d| refute visible?(d) }
    assert_equal 3, sketchup.show_dialogs(true)
    dialogs.each { |d| assert visible?(d) }
    dialogs.each { |d| assert_equal 2, Msg.received(d).count(WM_SHOWWINDOW) }
    assert_equal 0, HostSim.toggles
  end

  # This host has no tray dock panes: the main frame is laid out again only for what is
  # docked in it.
  def test_floating_trays_leave_the_main_frames_layout_alone
    floating = HostSim.create_floating_tray
    assert_equal 1, sketchup.show_trays(false)
    assert_equal 1, sketchup.show_trays(true)
    refute_includes Msg.received(HostSim.main_window), Msg::WM_SIZE

    docked = HostSim.create_docked_tray
    assert_equal 2, sketchup.show_trays(false)
    refute visible?(floating[:frame])
    refute visible?(docked[:tray])
    assert_includes Msg.received(HostSim.main_window), Msg::WM_SIZE
    assert_equal 2, sketchup.show_trays(true)
  end
end
