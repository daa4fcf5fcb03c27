require "test_helper"
require "host_kit/host"
require "observers"

HostSim.start(version: "17.3.116")

# A plug-in that defined Zyl::Vistrel::Sketchup as a class makes the last start-up step
# fail after the host's windows were hooked; it rescues, removes its class and requires
# again. The second start-up finds every window hooked already and keeps what the first
# saved.
module Zyl
  module Vistrel
    class Sketchup; end
  end
end

class RetriedLoadTest < Minitest::Test
  def test_a_second_start_up_hooks_nothing_twice
    error = assert_raises(TypeError) { require "zyl_vistrel" }
    assert_match(/Sketchup is not a module/, error.message)
    main = HostSim.main_window
    hooked_main = HostSim.window_long_ptr(main, -4)
    hooked_view = HostSim.window_long_ptr(HostSim.view, -4)
    bars = HostSim.windows.values_at(:scenes_tabs, :status_bar, :scenes_bar) + HostSim.windows[:containers]
    hooked_bars = bars.map { |bar| HostSim.window_long_ptr(bar, -4) }

    Zyl::Vistrel.send(:remove_const, :Sketchup)
    assert require("zyl_vistrel")
    assert_equal hooked_main, HostSim.window_long_ptr(main, -4)
    assert_equal hooked_view, HostSim.window_long_ptr(HostSim.view, -4)
    assert_equal hooked_bars, bars.map { |bar| HostSim.window_long_ptr(bar, -4) }
    bars.each do |bar|
      HostSim.clear_messages(bar)
      HostSim.send_message(bar, 0, 0, 0)
      assert_equal [0], HostSim.messages(bar).map(&:first), "#{HostSim.class_name(bar)}: its own procedure, once"
    end

    observer = Observers::Recorder.new(:o, :swo_on_enter_size_move, :swo_on_viewport_size)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    HostSim.clear_messages(main)
    HostSim.clear_messages(HostSim.view)
    HostSim.send_message(main, Win32::WM_ENTERSIZEMOVE, 0, 0)
    HostSim.send_message(HostSim.view, Win32::WM_SIZE, 0, HostSim::Input.point(40, 30))
    assert_equal [Win32::WM_ENTERSIZEMOVE], HostSim.messages(main).map(&:first), "the host's procedure, once"
    assert_equal [Win32::WM_SIZE], HostSim.messages(HostSim.view).map(&:first)
    assert_equal %i[swo_on_enter_size_move swo_on_viewport_size], Observers.events.map(&:first)
  end
end
