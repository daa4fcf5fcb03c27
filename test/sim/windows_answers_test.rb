require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# The stand-ins that give the library the answers Windows gives where Wine's differ: a
# test that relies on one must get it, and everything else must stay the real answer.
class WindowsAnswersTest < Minitest::Test
  A = HostSim::WindowsAnswers
  CSIDL_APPDATA = 0x1A
  CSIDL_WINDOWS = 0x24
  CSIDL_FLAG_CREATE = 0x8000

  def test_every_stand_in_goes_into_the_library
    assert_equal [], A.install("zyl_vistrel.so")
    assert_raises(ArgumentError) { A.install("no_such_module.dll") }
  end

  def test_an_empty_text_is_found_at_the_start_and_any_other_as_wine_finds_it
    # [text, sought, offset or nil]
    [["Materials", "", 0], ["", "", 0], ["Materials", "TER", 2], ["Materials", "x", nil],
     ["", "a", nil], ["Größe", "ÖSSE", nil], ["Größe", "ÖSE", nil], ["Größe", "RÖ", 1]].each do |text, sought, at|
      assert_equal at, A.str_str_i(text, sought), [text, sought].inspect
    end
  end

  def test_a_missing_folder_is_s_false_with_its_path
    appdata = A.folder_path(CSIDL_APPDATA)
    assert_equal 0, appdata[0]
    refute_empty appdata[1]
    A.set_missing_folder(CSIDL_APPDATA)
    assert_equal [1, appdata[1]], A.folder_path(CSIDL_APPDATA | CSIDL_FLAG_CREATE)
    assert_equal 0, A.folder_path(CSIDL_WINDOWS)[0], "only that folder"
  ensure
    A.set_missing_folder(nil)
  end

  def test_a_taskbar_leaves_its_strip_out_of_the_work_area_only
    monitor = HostSim.monitors.find { |m| m[:primary] }
    assert_equal monitor[:work], A.work_area(HostSim.main_window), "no taskbar: the real answer"
    A.set_taskbar(30)
    left, top, right, bottom = monitor[:rect]
    assert_equal [left, top, right, bottom - 30], A.work_area(HostSim.main_window)
    assert_equal monitor, HostSim.monitors.find { |m| m[:primary] }, "the simulator's own calls are not changed"
    assert_raises(ArgumentError) { A.set_taskbar(-1) }
  ensure
    A.set_taskbar(0)
  end
end
