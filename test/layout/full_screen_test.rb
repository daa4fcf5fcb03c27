require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "zyl_insides"
require "observers"
require "frame_states"

HostSim.start(version: "16.1.1365", palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"
# The library's monitor information as Windows gives it, with a work area that leaves
# out a taskbar when one is set (Wine's null driver reports the whole monitor).
ANSWERS_MISSING = HostSim::WindowsAnswers.install("zyl_vistrel.so")

class FullScreenTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup
  F = FrameStates
  DARK = 0x101010
  WHITE = 0xFFFFFF
  EXPECTED_1_TO_3 = "Wrong number of arguments! Expected 1..3 arguments.".freeze

  def setup
    @main = HostSim.main_window
    @observer = Observers::Recorder.new(:o, :swo_on_switch_full_screen)
    S.add_observer(@observer)
    F.put(@main, :normal)
    Observers.clear
  end

  def teardown
    S.remove_observer(@observer)
    S.switch_full_screen(false, 0) if S.is_full_screen?
    F.put(@main, :normal)
  end

  def events
    Observers.events(:o)
  end

  def screen_rect
    [0, 0, *HostSim.screen_size]
  end

  def nearest_monitor_rect
    HostSim.monitors.find { |m| m[:primary] }.fetch(:rect)
  end

  def assert_full_screen(rect)
    assert S.is_full_screen?
    assert_equal F::FULL_SCREEN_STYLE | F::WS_VISIBLE, F.style(@main), "full-screen style, shown"
    assert_equal 0, F.ex_style(@main)
    assert_equal rect, HostSim.window_rect(@main)
  end

  # [state before, restore mode, state after, placement show command after]
  ROUND_TRIPS = [
    [:normal, 0, :normal, F::SW_SHOWNORMAL],
    [:normal, 1, :maximized, F::SW_SHOWMAXIMIZED],
    [:normal, 2, :normal, F::SW_SHOWNORMAL],
    [:maximized, 0, :normal, F::SW_SHOWNORMAL],
    [:maximized, 1, :maximized, F::SW_SHOWMAXIMIZED],
    [:maximized, 2, :maximized, F::SW_SHOWMAXIMIZED],
    [:minimized, 0, :normal, F::SW_SHOWNORMAL],
    [:minimized, 1, :maximized, F::SW_SHOWMAXIMIZED],
    [:minimized, 2, :normal, F::SW_SHOWNORMAL],
    [:minimized_from_maximized, 0, :normal, F::SW_SHOWNORMAL],
    [:minimized_from_maximized, 2, :maximized, F::SW_SHOWMAXIMIZED],
  ].freeze

  # A window that comes back maximised is maximised as the user would maximise it: on
  # its monitor's work area, its frame outside it. The placement has sized the window by
  # the time of the final positioning, so leaving returns false, in every restore mode.
  def test_entering_and_leaving_from_each_state_with_each_restore_mode
    F.put(@main, :maximized)
    maximized_rect = HostSim.window_rect(@main)
    maximized_client = HostSim.client_rect(@main)
    # The style as the observers see it when the caption changes: before the placement,
    # which sets the maximised bit itself as it maximises the window.
    styles = []
    watcher = Observers::Recorder.new(:watcher, :swo_on_switch_full_screen,
                                      answer: ->(_) { styles << F.style(@main) })
    S.add_observer(watcher)
    ROUND_TRIPS.each do |before, mode, after, show_cmd|
      label = "#{before}, restore mode #{mode}"
      F.put(@main, before)
      # Bits of its own, which both style changes replace.
      HostSim.set_window_style(@main, Win32::GWL_EXSTYLE, F.ex_style(@main) | WS_EX_ACCEPTFILES)
      Observers.clear
      styles.clear
      HostSim.clear_messages(@main)
      assert_equal true, S.switch_full_screen(true), label
      assert_full_screen(nearest_monitor_rect)
      entering = HostSim.style_changes(@main).map { |which, _, new_style| [which, new_style] }

      HostSim.clear_messages(@main)
      result = S.switch_full_screen(false, mode)
      maximized = after == :maximized
      assert_equal false, result, "#{label}: the placement sized the window before the final step"
      refute S.is_full_screen?, label
      assert_equal after, F.state(@main), label
      assert_equal F::WINDOWED_BASE_STYLE | (maximized ? F::WS_MAXIMIZE : 0), F.style(@main), label
      assert_equal F::WS_EX_WINDOWEDGE, F.ex_style(@main), label
      placement = HostSim.placement(@main)
      assert_equal show_cmd, placement[:show_cmd], label
      assert_equal F::NORMAL_RECT, placement[:normal_rect], label
      assert_equal maximized ? maximized_rect : F::NORMAL_RECT, HostSim.window_rect(@main), label
      assert_equal maximized_client, HostSim.client_rect(@main), label if maximized
      assert_equal [[:swo_on_switch_full_screen, [true]], [:swo_on_switch_full_screen, [false]]], events, label
      assert_equal [F::FULL_SCREEN_STYLE, F::WINDOWED_BASE_STYLE], styles, label
      # What the library asked for, before the window system adds WS_EX_WINDOWEDGE back
      # to a framed window's extended style: the extended style first, each time.
      assert_equal [[Win32::GWL_EXSTYLE, 0], [Win32::GWL_STYLE, F::FULL_SCREEN_STYLE]], entering, "#{label}: entering"
      assert_equal [[Win32::GWL_EXSTYLE, 0, F::WS_EX_WINDOWEDGE],
                    [Win32::GWL_STYLE, F::FULL_SCREEN_STYLE | F::WS_VISIBLE, F::WINDOWED_BASE_STYLE]],
                   HostSim.style_changes(@main), "#{label}: leaving"
    end
  ensure
    S.remove_observer(watcher)
  end

  TASKBAR = 40

  # A taskbar along the bottom makes each work area smaller than its monitor: the
  # window covers the whole monitor all the same, the taskbar included.
  def test_monitor_modes_and_the_ignored_restore_mode_on_entry
    assert_empty ANSWERS_MISSING
    HostSim::WindowsAnswers.set_taskbar(TASKBAR)
    left, top, right, bottom = nearest_monitor_rect
    assert_equal [left, top, right, bottom - TASKBAR], HostSim::WindowsAnswers.work_area(@main)
    # [restore mode, monitor mode, rectangle]; with one monitor every rectangle is the
    # same screen (two monitors: two_monitors_test.rb).
    [[2, 1, nearest_monitor_rect], [0, 2, screen_rect], [2, 5, screen_rect], [1, 0, screen_rect],
     [2, -1, screen_rect]].each do |restore, monitor, rect|
      assert_equal true, S.switch_full_screen(true, restore, monitor), "monitor mode #{monitor}"
      assert_full_screen(rect)
      S.switch_full_screen(false)
      assert_equal :normal, F.state(@main), "the restore mode of the entry was not kept"
    end
  ensure
    HostSim::WindowsAnswers.set_taskbar(0)
  end

  def test_the_state_is_tested_for_truth
    [[0, true], [nil, false], ["", true], [false, false]].each do |state, full|
      S.switch_full_screen(state)
      assert_equal full, S.is_full_screen?, state.inspect
    end
  end

  def test_a_second_entry_saves_nothing_and_only_positions_again
    assert S.switch_full_screen(true)
    HostSim.move_window(@main, 10, 10, 300, 200)
    Observers.clear
    HostSim.clear_messages(@main)
    assert_equal true, S.switch_full_screen(true), "the client went back to the screen's size"
    assert_full_screen(nearest_monitor_rect)
    assert_equal false, S.switch_full_screen(true), "already at the screen's size"
    refute_includes HostSim.messages(@main).map(&:first), Win32::WM_STYLECHANGED
    assert_empty events

    # What the first entry saved survives: the window comes back normal, not with the
    # maximised bit the full-screen style carries.
    S.switch_full_screen(false)
    assert_equal :normal, F.state(@main)
    assert_equal F::WINDOWED_BASE_STYLE, F.style(@main)
    assert_equal F::NORMAL_RECT, HostSim.window_rect(@main)
  end

  def test_leaving_while_windowed_only_works_the_frame_out_again
    [:normal, :maximized].each do |state|
      F.put(@main, state)
      style, rect = F.style(@main), HostSim.window_rect(@main)
      HostSim.clear_messages(@main)
      assert_equal false, S.switch_full_screen(false, state == :normal ? 1 : 0), state
      assert_equal [style, rect, state], [F.style(@main), HostSim.window_rect(@main), F.state(@main)]
      received = HostSim.messages(@main).map(&:first)
      refute_includes received, Win32::WM_STYLECHANGED, state
      assert_includes received, WM_NCCALCSIZE, "#{state}: the frame was worked out again"
    end
    assert_empty events
  end

  def test_a_minimised_window_is_restored_first_on_either_request
    F.put(@main, :minimized)
    assert_equal false, S.switch_full_screen(false)
    assert_equal [:normal, F::NORMAL_RECT], [F.state(@main), HostSim.window_rect(@main)]
    F.put(@main, :minimized_from_maximized)
    S.switch_full_screen(false)
    assert_equal :maximized, F.state(@main)
  end

  def test_a_caption_that_lost_one_bit_counts_as_full_screen
    base = F.style(@main)
    [[Win32::WS_CAPTION, false], [Win32::WS_BORDER, true], [Win32::WS_DLGFRAME, true], [0, true]].each do |kept, full|
      HostSim.set_window_style(@main, Win32::GWL_STYLE, (base & ~Win32::WS_CAPTION) | kept)
      assert_equal full, S.is_full_screen?, format("caption bits %08x", kept)
    end
    HostSim.set_window_style(@main, Win32::GWL_STYLE, base & ~Win32::WS_BORDER)
    Observers.clear
    HostSim.clear_messages(@main)
    S.switch_full_screen(true)
    refute_includes HostSim.messages(@main).map(&:first), Win32::WM_STYLECHANGED, "already full screen: no style change"
    assert_equal base & ~Win32::WS_BORDER, F.style(@main)
    assert_equal nearest_monitor_rect, HostSim.window_rect(@main)
  ensure
    HostSim.set_window_style(@main, Win32::GWL_STYLE, base)
  end

  # The host's frame does not clip its children (its windowed style has no
  # WS_CLIPCHILDREN); the simulator's does until the first entry replaces its style.
  def test_the_client_area_is_painted_dark_before_the_style_changes
    HostSim.set_window_style(@main, Win32::GWL_STYLE, F.style(@main) & ~F::WS_CLIPCHILDREN)
    _, _, width, height = HostSim.client_rect(@main)
    seen = []
    painter = Observers::Recorder.new(:painter, :swo_on_switch_full_screen, answer: lambda { |_|
      seen << HostSim.client_pixel(@main, width / 2, height / 2)
    })
    S.add_observer(painter)
    [true, false].each do |state|
      assert HostSim.fill_client(@main, WHITE)
      assert_equal WHITE, HostSim.client_pixel(@main, width / 2, height / 2)
      S.switch_full_screen(state)
    end
    assert_equal [DARK, DARK], seen
  ensure
    S.remove_observer(painter)
  end

  def test_arguments_are_checked_before_the_window_is_touched
    [
      [[], ArgumentError, EXPECTED_1_TO_3],
      [[true, 2, 1, 0], ArgumentError, EXPECTED_1_TO_3],
      [[true, "2"], TypeError, nil],
      [[true, 2, nil], TypeError, nil],
      [[true, 2**40], RangeError, nil],
      [[true, 2, 2**40], RangeError, nil],
    ].each do |args, klass, message|
      HostSim.clear_messages(@main)
      error = assert_raises(klass, args.inspect) { S.switch_full_screen(*args) }
      assert_equal message, error.message if message
      assert_empty HostSim.messages(@main), "#{args.inspect}: nothing reached the host"
      refute S.is_full_screen?
    end
    assert_empty events
  end
end
