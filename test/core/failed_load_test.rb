require "test_helper"
require "host_kit/host"
require "observers"
require "api"

HostSim.start(without: [:color])

# A failing start-up raises out of require; the process goes on and a later require,
# once the host is whole, loads the library.
class FailedLoadTest < Minitest::Test
  def test_require_raises_then_succeeds_once_the_host_is_whole
    error = assert_raises(NameError) { require "zyl_vistrel" }
    assert_match(/Color/, error.message)
    assert_equal :Color, error.name
    assert_empty Zyl::Vistrel.constants, "no submodule before the host cache"
    assert_empty Zyl::Vistrel.singleton_methods(false)

    HostSim.configure(without: [], version: RuntimeError.new("version service down"))
    error = assert_raises(RuntimeError) { require "zyl_vistrel" }
    assert_equal "version service down", error.message

    HostSim.configure(without: [:language_handler], version: "17.3.116")
    assert_raises(NameError) { require "zyl_vistrel" }

    # A host before 16 reads its dialog captions after the windows were found and
    # before they are hooked.
    HostSim.configure(without: [], version: "15.3.331", strings: IOError.new("no strings file"))
    error = assert_raises(IOError) { require "zyl_vistrel" }
    assert_equal "no strings file", error.message
    refute Zyl::Vistrel.const_defined?(:Sketchup, false), "the last step did not run"
    assert_equal [], Api.differences(%w[Vistrel Menu Window Keyboard Cursor]),
                 "the modules defined before the failing step are whole"

    HostSim.configure(version: "17.3.116", strings: {})
    assert require("zyl_vistrel")
    assert_equal "hangul", Zyl::Vistrel::Keyboard.get_key_name(0x15)

    # Hooked once, however often start-up ran: one event per message, and the host
    # gets the message.
    observer = Observers::Recorder.new(:o, :swo_on_viewport_size)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    HostSim.clear_messages(HostSim.view)
    HostSim.send_message(HostSim.view, Win32::WM_SIZE, 0, HostSim::Input.point(11, 22))
    assert_equal [[:swo_on_viewport_size, [11, 22]]], Observers.events(:o)
    assert_equal [Win32::WM_SIZE], HostSim.messages(HostSim.view).map(&:first)
  end
end
