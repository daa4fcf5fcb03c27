require "test_helper"
require "win32_constants"
require "host"
require "other_process"

# The second process the caption tests run beside the host: its windows as asked, and
# gone once it is stopped.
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
end
