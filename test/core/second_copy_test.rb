require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "observers"
require "fileutils"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# Two plug-ins may each carry their own copy of the library's binary. The copy loaded
# second finds the first one started and stays out: the host's windows keep one hook
# each and the functions stay the first copy's, with its observers.
class SecondCopyTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup

  def test_a_second_copy_changes_nothing
    first = $LOADED_FEATURES.grep(%r{/zyl_vistrel\.so\z}).first
    copy = File.join(File.dirname(first), "second_copy", "zyl_vistrel.so")
    FileUtils.mkdir_p(File.dirname(copy))
    FileUtils.cp(first, copy)
    observer = Observers::Recorder.new(:o, :swo_on_viewport_size, :swo_on_enter_size_move)
    assert S.add_observer(observer)
    functions = S.singleton_methods(false).map { |f| [f, S.method(f)] }
    windows = [HostSim.main_window, HostSim.view] + HostSim.windows[:containers]
    procedures = windows.map { |w| HostSim.window_long_ptr(w, GWLP_WNDPROC) }

    assert require(copy)
    assert_equal procedures, windows.map { |w| HostSim.window_long_ptr(w, GWLP_WNDPROC) }
    assert_equal functions, S.singleton_methods(false).map { |f| [f, S.method(f)] }
    refute S.add_observer(observer), "the first copy's registry, with the observer in it"

    HostSim.clear_messages(HostSim.view)
    HostSim.send_message(HostSim.view, Win32::WM_SIZE, 0, HostSim::Input.point(30, 20))
    assert_equal [[:swo_on_viewport_size, [30, 20]]], Observers.events(:o)
    assert_equal [Win32::WM_SIZE], HostSim.messages(HostSim.view).map(&:first)
  ensure
    S.remove_observer(observer) if observer
  end
end
