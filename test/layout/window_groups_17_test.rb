require "test_helper"
require "host"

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
end
