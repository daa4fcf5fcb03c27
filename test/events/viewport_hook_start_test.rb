require "test_helper"
require "host_kit/host"
require "observers"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# The pointer as the start-up leaves it, before the view's first mouse message: outside
# the viewport, so the first move enters it.
class ViewportHookStartTest < Minitest::Test
  def test_the_first_move_after_start_up_enters_the_viewport
    observer = Observers::Recorder.new(:o, :swp_on_mouse_enter, :swp_on_mouse_move)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    HostSim.send_message(HostSim.view, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(5, 6))
    HostSim.send_message(HostSim.view, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(7, 8))
    assert_equal [[:swp_on_mouse_enter, [5, 6]], [:swp_on_mouse_move, [7, 8]]], Observers.events
  ensure
    Zyl::Vistrel::Sketchup.remove_observer(observer)
  end
end
