require "test_helper"
require "host_kit/host"
require "zyl_insides"

# No main window: every container slot is null, hidden and empty, and nothing is shown
# or hidden. The library's EnumChildWindows answers as Windows does, which enumerates
# the top-level windows as the children of the null window (Wine enumerates none): the
# visible top-level window would pass for a visible toolbar of a null container.
HostSim.start(version: "17.0.1", main_window: false)
require "zyl_vistrel"
ANSWERS_MISSING = HostSim::WindowsAnswers.install("zyl_vistrel.so")

class ToolbarContainersNoMainWindowTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup
  WS_OVERLAPPEDWINDOW_VISIBLE = 0x10CF0000

  def test_every_slot_is_hidden_and_empty_and_nothing_is_shown
    assert_empty ANSWERS_MISSING
    window = HostSim.create_test_window("ZvTopLevel", WS_OVERLAPPEDWINDOW_VISIBLE, 0, nil, 10, 10, 200, 100)
    assert HostSim.visible?(window)
    assert_equal [false] * 8, (1..8).map { |i| S.is_toolbar_container_visible?(i) }
    assert_equal [true] * 6 + [false] * 2, (1..8).map { |i| S.is_toolbar_container_hidden?(i) }
    assert_equal [false] * 6, (1..6).map { |i| S.is_toolbar_container_filled?(i) }
    assert_equal [true] * 6, (1..6).map { |i| S.is_toolbar_container_empty?(i) }
    (1..6).each do |index|
      [true, false].each { |state| refute S.show_toolbar_container(index, state), [index, state].inspect }
    end
  ensure
    HostSim.destroy_window(window) if window
  end
end
