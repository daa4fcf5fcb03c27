require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "zyl_insides"
require "host_kit/other_process"

# find_window_by_caption searches the host process's top-level windows only. Another
# program runs beside the host with windows whose captions match the same searches,
# among them a frame of the host's main-frame class and caption, made after the host's
# windows so that it comes before them in the window system's order.
HostSim.start(version: "17.3.116")
OTHER_CAPTIONS = ["Other Program Window", "Materials", HostSim::MAIN_FRAME_CAPTION].freeze
OTHER = OtherProcess.start(OTHER_CAPTIONS[0], { caption: OTHER_CAPTIONS[1], class_name: "#32770" },
                           { caption: OTHER_CAPTIONS[2], class_name: HostSim::MAIN_FRAME_CLASS })
require "zyl_vistrel"
# The library's StrStrW and StrStrIW answer as Windows does, which finds an empty text
# at the start of any caption (Wine's answer null), so the empty text's rule shows.
ANSWERS_MISSING = HostSim::WindowsAnswers.install("zyl_vistrel.so")

class CaptionSearchTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup
  W = Zyl::Vistrel::Window
  MAIN = HostSim::MAIN_FRAME_CAPTION # "Untitled - SketchUp"
  HIDDEN_CAPTION = "Größe und Ansicht".freeze
  # A hidden top-level window of the host process, as a host's dialog may be.
  HIDDEN = HostSim.create_test_window("ZvHiddenCaption", WS_POPUP, 0, nil, 0, 0, 40, 30).tap do |h|
    HostSim.set_window_text(h, HIDDEN_CAPTION)
  end
  # And one without a caption.
  UNTITLED = HostSim.create_test_window("ZvNoCaption", WS_POPUP, 0, nil, 0, 0, 40, 30)

  def main
    HostSim.main_window
  end

  def test_the_other_programs_windows_come_first_and_exist_for_the_window_functions
    all = HostSim.enum_all_top_level
    OTHER.windows.each_with_index do |h, i|
      refute_equal Process.pid, HostSim.window_process_id(h)
      assert_equal OTHER_CAPTIONS[i], HostSim.window_text(h)
      assert_operator all.index(h), :<, all.index(main), "made later, so met first"
      assert_equal [300, 200], W.get_size(h), "Window functions reach them"
      assert_equal true, W.is_visible?(h)
    end
    assert_equal "#32770", HostSim.class_name(OTHER.windows[1])
  end

  def test_the_main_window_is_the_hosts_not_the_other_programs_frame
    assert_equal main, S.get_main_window
  end

  def test_searches_find_the_hosts_windows_by_full_or_partial_caption_in_either_case
    palette = HostSim.windows[:palette] # "Tools", topmost: met before every other
    rows = [
      # caption, full_match, case_sensitive, expected
      [MAIN, true, true, main],
      [MAIN.upcase, true, true, nil],
      [MAIN.upcase, true, false, main],
      ["Untitled", true, false, nil],                 # a full match takes the whole caption
      ["SketchUp", false, true, main],                # the window's caption contains it
      ["sketchup", false, true, nil],
      ["sKETCHuP", false, false, main],
      ["Untitled - SketchUp 2017", false, false, nil], # not: the text contains the caption
      ["Tools", true, true, palette],
      ["ool", false, true, palette],
      ["", false, false, nil],                        # nothing is part of no caption
      [HIDDEN_CAPTION, true, true, HIDDEN],           # hidden windows count
      ["GRÖSSE", false, false, nil],
      ["GRÖßE UND", false, false, HIDDEN],            # case folded beyond ASCII
      ["und Ansicht".encode("Windows-1252"), false, true, HIDDEN],
      ["Größe".encode("UTF-16LE"), false, true, HIDDEN],
    ]
    rows.each do |caption, full, sensitive, expected|
      label = "find_window_by_caption(#{caption.inspect}, #{full}, #{sensitive})"
      if expected
        assert_equal expected, S.find_window_by_caption(caption, full, sensitive), label
      else
        assert_nil S.find_window_by_caption(caption, full, sensitive), label
      end
    end
  end

  def test_the_flags_default_to_true_and_are_read_for_truth
    assert_equal main, S.find_window_by_caption(MAIN)
    assert_nil S.find_window_by_caption("SketchUp")
    assert_nil S.find_window_by_caption(MAIN.downcase, true)
    assert_nil S.find_window_by_caption(MAIN.downcase, true, 0), "0 is true"
    assert_equal main, S.find_window_by_caption(MAIN.downcase, true, nil)
    assert_equal main, S.find_window_by_caption("SketchUp", nil)
  end

  def test_a_window_of_another_process_is_never_returned
    assert_nil S.find_window_by_caption(OTHER_CAPTIONS[0])
    assert_nil S.find_window_by_caption("other program", false, false)
    assert_nil S.find_window_by_caption("Materials", true, false)
    [[MAIN, true, true], [MAIN.swapcase, true, false], ["- Sketch", false, true]].each do |args|
      assert_equal main, S.find_window_by_caption(*args), args.inspect
    end
  end

  def test_a_window_with_an_empty_caption_matches_only_an_empty_full_search
    assert_empty ANSWERS_MISSING
    assert_equal "", HostSim.window_text(UNTITLED)
    found = S.find_window_by_caption("")
    refute_nil found, "the host has a window without a caption"
    assert_equal "", HostSim.window_text(found)
    assert_nil S.find_window_by_caption("", false)
    assert_nil S.find_window_by_caption("", false, false)
  end

  def test_bad_arguments_raise_before_any_search
    message = "Wrong number of arguments! Expected 1..3 arguments."
    assert_raises_with(ArgumentError, message) { S.find_window_by_caption }
    assert_raises_with(ArgumentError, message) { S.find_window_by_caption(MAIN, true, true, true) }
    [nil, 17, :Tools].each do |caption|
      assert_raises(TypeError, caption.inspect) { S.find_window_by_caption(caption) }
    end
    assert_raises(ArgumentError) { S.find_window_by_caption("\xFF\xFE".dup.force_encoding("UTF-8")) }
  end
end
