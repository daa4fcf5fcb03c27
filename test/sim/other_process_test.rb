require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "host_kit/other_process"

# The second process the caption tests run beside the host: its windows as asked, and
# gone once it is stopped. And the desktop the host has to itself, which the host's
# threads and that process share and no other test's windows reach.
class OtherProcessTest < Minitest::Test
  include Win32
  H = HostSim

  def test_it_makes_the_windows_asked_for_and_takes_them_away_when_stopped
    other = OtherProcess.start("Plain", { caption: "Materials", class_name: "#32770" },
                               { caption: "Untitled - SketchUp", class_name: H::MAIN_FRAME_CLASS,
                                 hidden: true })
    plain = other.windows.first
    assert_equal [other.pid] * 3, other.windows.map { |w| H.window_process_id(w) }
    refute_equal Process.pid, other.pid
    assert_equal ["Plain", "Materials", "Untitled - SketchUp"], other.windows.map { |w| H.window_text(w) }
    assert_equal ["ZvOtherProcessWindow", "#32770", H::MAIN_FRAME_CLASS], other.windows.map { |w| H.class_name(w) }
    assert_equal [true, true, false], other.windows.map { |w| H.window_style(w, GWL_STYLE) & WS_VISIBLE != 0 }
    assert_nil H.parent(plain)
    other.stop
    other.windows.each { |w| refute H.window?(w), "#{w} is gone" }
    other.stop # a second stop does nothing
  end

  def test_the_host_has_a_desktop_of_its_own_that_its_threads_and_its_other_process_share
    own = H.create_test_window("ZvDesktopTest", WS_POPUP | WS_VISIBLE, 0, nil, 0, 0, 50, 50)
    thread_window = H.start_thread_window
    beside = OtherProcess.start("Beside the host").windows.first
    elsewhere = OtherProcess.start_on("Default", "On the first desktop").windows.first
    listed = H.enum_all_top_level
    assert_equal [true, true, true], [own, thread_window, beside].map { |w| listed.include?(w) }
    assert H.window?(elsewhere)
    refute_includes listed, elsewhere, "a window of the first desktop is not in the host's Z order"
  ensure
    H.destroy_window(own) if own
    H.end_thread_window(thread_window) if thread_window
  end
end
