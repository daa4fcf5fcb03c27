require "test_helper"
require "host_kit/host"
require "observers"

# A host whose view window is not there at start-up: the viewport hook was never in use,
# so a view the host creates later gets no hook (its messages raise no events and reach
# its own procedure untouched); it is the viewport all the same.
HostSim.start(version: "17.3.116", classes: { view: "NotTheView" })
require "zyl_vistrel"

class LateViewportTest < Minitest::Test
  def test_a_later_view_is_not_hooked
    observer = Observers::Recorder.new(:o, :swo_on_viewport_size, :swp_on_lbutton_down)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    view = HostSim.create_view("AfxFrameOrView140u")
    assert_equal "AfxFrameOrView140u", HostSim.class_name(view)
    assert_equal view, Zyl::Vistrel::Sketchup.get_viewport
    HostSim.send_message(view, Win32::WM_SIZE, 0, HostSim::Input.point(50, 60))
    HostSim.send_message(view, Win32::WM_LBUTTONDOWN, 0, 0)
    assert_empty Observers.events
    assert_includes HostSim.messages(view).map(&:first), Win32::WM_LBUTTONDOWN
    twin = HostSim.create_view("AfxFrameOrView140u")
    assert_equal twin, Zyl::Vistrel::Sketchup.get_viewport, "the newest view the frame heard of"
    assert_equal HostSim.window_long_ptr(twin, -4), HostSim.window_long_ptr(view, -4),
                 "the view keeps its own procedure, like any unhooked window of its class"
  end
end
