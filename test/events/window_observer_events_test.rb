require "test_helper"
require "host_kit/host"
require "observers"
require "observed_windows"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# What a window's own observer hears of the window's messages, what it can keep from the
# window, and what it may do from inside its events.
class WindowObserverEventsTest < Minitest::Test
  include ObservedWindows
  S = Zyl::Vistrel::Sketchup

  def setup
    @window = new_window
    @answer = nil
    @observer = Observers::Recorder.new(:o, *WINDOW_EVENTS, answer: -> (*) { @answer })
    S.set_window_observer(@window, @observer)
    Observers.clear
    HostSim.clear_messages(@window)
  end

  def teardown
    close_observed_windows
  end

  def send_to_window(msg, wparam = 0, lparam = 0)
    deliver(@window, msg, wparam, lparam)
  end

  def move(x, y)
    send_to_window(Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(x, y))
  end

  def leave
    send_to_window(Win32::WM_MOUSELEAVE)
  end

  # [message, wParam, lParam, the events it raises]; each message reaches the window.
  def event_rows
    h = @window
    [
      [Win32::WM_SIZE, 0, HostSim::Input.point(800, 600), [[:swo_on_window_size, [h, 800, 600]]]],
      [Win32::WM_SIZE, 0, 0, []],
      [Win32::WM_SIZE, 0, HostSim::Input.point(0, 70), [[:swo_on_window_size, [h, 0, 70]]]],
      [Win32::WM_SIZE, 0, 0xFFFF_FFFF, [[:swo_on_window_size, [h, 65535, 65535]]]],
      [Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam, [[:swp_on_window_key_down, [h, "c", 0x43]]]],
      [Win32::WM_KEYDOWN, 0x1_0000_0043, HostSim::Input.key_lparam(repeat: true),
       [[:swp_on_window_key_extended, [h, "c", 0x43]]]],
      [Win32::WM_KEYUP, 0x43, HostSim::Input.key_lparam(up: true), [[:swp_on_window_key_up, [h, "c", 0x43]]]],
      [Win32::WM_KEYDOWN, 0x07, HostSim::Input.key_lparam, [[:swp_on_window_key_down, [h, 7, 7]]]],
      [Win32::WM_KEYUP, 0x15, HostSim::Input.key_lparam(up: true), [[:swp_on_window_key_up, [h, "hangul", 0x15]]]],
      [Win32::WM_SYSKEYDOWN, 0x43, HostSim::Input.key_lparam, []],
      [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(-5, 7), [[:swp_on_window_mouse_move, [h, -5, 7]]]],
      [Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(10, -20), [[:swp_on_window_lbutton_down, [h, 10, -20]]]],
      [Win32::WM_LBUTTONUP, 0, HostSim::Input.point(0x7FFF, 0x8000),
       [[:swp_on_window_lbutton_up, [h, 32767, -32768]]]],
      [Win32::WM_MOUSELEAVE, 0, 0, [[:swp_on_window_mouse_leave, [h, -5, 7]]]],
      [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2), [[:swp_on_window_mouse_enter, [h, 1, 2]]]],
      [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(3, 4), [[:swp_on_window_mouse_move, [h, 3, 4]]]],
    ]
  end

  def test_each_message_raises_its_event_with_its_arguments
    event_rows.each do |msg, wparam, lparam, events|
      Observers.clear
      HostSim.clear_messages(@window)
      send_to_window(msg, wparam, lparam)
      label = format("message 0x%04X, wParam 0x%X, lParam 0x%X", msg, wparam, lparam)
      assert_equal events, Observers.events, label
      assert_equal [msg], HostSim.messages(@window).map(&:first), label
    end
  end

  def test_key_names_are_utf8
    send_to_window(Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam)
    assert_equal Encoding::UTF_8, Observers.events.first.last[1].encoding
  end

  def test_the_first_leave_reports_the_origin
    leave
    assert_equal [[:swp_on_window_mouse_leave, [@window, 0, 0]]], Observers.events
  end

  def test_an_observer_without_the_enter_method_misses_the_enter_only
    without_enter = Observers::Recorder.new(:partial, :swp_on_window_mouse_move, :swp_on_window_mouse_leave)
    window = new_window
    S.set_window_observer(window, without_enter)
    deliver(window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 1))
    deliver(window, Win32::WM_MOUSELEAVE)
    deliver(window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(2, 2))
    deliver(window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(3, 3))
    assert_equal [[:swp_on_window_mouse_move, [window, 1, 1]], [:swp_on_window_mouse_leave, [window, 1, 1]],
                  [:swp_on_window_mouse_move, [window, 3, 3]]], Observers.events(:partial)
    assert_equal [Win32::WM_MOUSEMOVE, Win32::WM_MOUSELEAVE, Win32::WM_MOUSEMOVE, Win32::WM_MOUSEMOVE],
                 HostSim.messages(window).map(&:first).select { |m| [Win32::WM_MOUSEMOVE, Win32::WM_MOUSELEAVE].include?(m) }
  end

  # [event, the messages before, the message that raises it]
  CONSUMABLE = [
    [:swp_on_window_key_down, [], [Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam]],
    [:swp_on_window_key_extended, [], [Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam(repeat: true)]],
    [:swp_on_window_key_up, [], [Win32::WM_KEYUP, 0x43, HostSim::Input.key_lparam(up: true)]],
    [:swp_on_window_mouse_move, [], [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2)]],
    [:swp_on_window_mouse_leave, [], [Win32::WM_MOUSELEAVE, 0, 0]],
    [:swp_on_window_mouse_enter, [[Win32::WM_MOUSELEAVE, 0, 0]], [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2)]],
    [:swp_on_window_lbutton_down, [], [Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 2)]],
    [:swp_on_window_lbutton_up, [], [Win32::WM_LBUTTONUP, 0, HostSim::Input.point(1, 2)]],
  ].freeze

  def test_the_integer_1_keeps_a_swp_message_from_the_window
    CONSUMABLE.each do |event, before, (msg, wparam, lparam)|
      window = new_window
      S.set_window_observer(window, Observers::Recorder.new(event, event, answer: 1))
      before.each { |m| deliver(window, *m) }
      HostSim.clear_messages(window)
      assert_equal 0, deliver(window, msg, wparam, lparam), event
      assert_equal [event], Observers.events(event).map(&:first), event
      assert_empty HostSim.messages(window).map(&:first), "#{event}: kept from the window"
    end
  end

  def test_other_answers_and_the_size_event_keep_nothing
    [true, 1.0, "1", 2, 0, nil, 2**64 + 1].each do |answer|
      @answer = answer
      HostSim.clear_messages(@window)
      send_to_window(Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 2))
      assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(@window).map(&:first), answer.inspect
    end
    @answer = 1
    HostSim.clear_messages(@window)
    send_to_window(Win32::WM_SIZE, 0, HostSim::Input.point(10, 20))
    assert_equal [Win32::WM_SIZE], HostSim.messages(@window).map(&:first), "a size cannot be kept"
    assert_equal 99, send_to_window(HostSim::WM_ECHO_WPARAM, 99), "the window's own result"
  end

  def test_an_observer_may_end_its_own_observation_inside_an_event
    [[nil, [Win32::WM_LBUTTONUP]], [1, []]].each do |answer, reached|
      window = new_window
      own_proc = HostSim.window_procedure(window)
      quitter = Object.new
      quitter.define_singleton_method(:swp_on_window_lbutton_up) do |handle, *|
        Observers::LOG << [:quitter, :up, [S.unset_window_observer(handle)]]
        answer
      end
      S.set_window_observer(window, quitter)
      HostSim.clear_messages(window)
      deliver(window, Win32::WM_LBUTTONUP, 0, HostSim::Input.point(1, 1))
      assert_equal reached, HostSim.messages(window).map(&:first), "answer #{answer.inspect}"
      assert_equal own_proc, HostSim.window_procedure(window)
      deliver(window, Win32::WM_LBUTTONUP, 0, HostSim::Input.point(1, 1))
      assert_equal [[:up, [true]]], Observers.events(:quitter), "heard once"
      Observers.clear
    end
  end

  def test_an_observer_may_hand_its_window_to_another_inside_an_event
    successor = Observers::Recorder.new(:successor, :swp_on_window_lbutton_down)
    window = new_window
    leaving = Object.new
    leaving.define_singleton_method(:swp_on_window_lbutton_down) do |handle, *|
      S.unset_window_observer(handle)
      S.set_window_observer(handle, successor)
      nil
    end
    S.set_window_observer(window, leaving)
    HostSim.clear_messages(window)
    deliver(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    deliver(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(2, 2))
    assert_equal [[:swp_on_window_lbutton_down, [window, 2, 2]]], Observers.events(:successor)
    assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONDOWN], HostSim.messages(window).map(&:first)
  end

  def test_an_exception_goes_to_swo_error_or_to_stderr
    [true, false].each do |with_swo_error|
      window = new_window
      failing = Object.new
      failing.define_singleton_method(:swp_on_window_lbutton_down) { |*| raise ArgumentError, "boom" }
      if with_swo_error
        failing.define_singleton_method(:swo_error) { |e| Observers::LOG << [:failing, :swo_error, [e.class, e.message]] }
      end
      S.set_window_observer(window, failing)
      HostSim.clear_messages(window)
      written = capture_stderr { deliver(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1)) }
      assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(window).map(&:first), "not consumed"
      if with_swo_error
        assert_equal [[:swo_error, [ArgumentError, "boom"]]], Observers.events(:failing)
        assert_equal "", written
      else
        assert_match(/\Aboom\n.*window_observer_events_test\.rb/m, written)
      end
    end
  end

  def test_an_observer_whose_respond_to_raises_is_reported_and_passed_by
    window = new_window
    odd = Object.new
    odd.define_singleton_method(:respond_to?) { |*| raise "no answer" }
    S.set_window_observer(window, odd)
    HostSim.clear_messages(window)
    written = capture_stderr { deliver(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1)) }
    assert_match(/\Ano answer\n/, written)
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(window).map(&:first)
  end

  # An observer whose swp_on_window_lbutton_down calls the block given.
  def window_observed_by(&jump)
    window = new_window
    jumper = Object.new
    jumper.define_singleton_method(:swp_on_window_lbutton_down) { |*| jump.call }
    S.set_window_observer(window, jumper)
    HostSim.clear_messages(window)
    window
  end

  def assert_stopped(label, written, window)
    assert_equal NON_LOCAL_EXIT_REPORT, written, label
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(window).map(&:first), "#{label}: passed on"
  end

  def test_a_throw_stops_at_the_window_procedure
    window = window_observed_by { throw :away }
    outcome = nil
    written = capture_stderr do
      outcome = catch(:away) do
        deliver(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
        :stayed
      end
    end
    assert_equal :stayed, outcome
    assert_stopped("throw", written, window)
  end

  # The block's own method is still running when the observer calls the block, so its
  # break is a real jump to that method's caller, across the window procedure.
  def click_breaking(&block)
    @breaking_window = window_observed_by(&block)
    deliver(@breaking_window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    :after_click
  end

  def test_a_break_stops_at_the_window_procedure
    outcome = nil
    written = capture_stderr { outcome = click_breaking { break :broke } }
    assert_equal :after_click, outcome
    assert_stopped("break", written, @breaking_window)
  end

  # The library keeps each window's observer outside Ruby's own objects: a compacting
  # collector must not move it away under the window.
  def test_observers_survive_compaction
    skip "this Ruby does not compact" unless GC.respond_to?(:verify_compaction_references)
    windows = Array.new(3) { new_window }
    windows.each_with_index { |w, i| S.set_window_observer(w, Observers::Recorder.new(i, :swp_on_window_lbutton_down)) }
    shared = new_window
    S.set_window_observer(shared, Held.new(:held))
    3.times { GC.verify_compaction_references(toward: :empty, double_heap: true) }
    GC.compact
    (windows + [shared]).each { |w| deliver(w, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(5, 6)) }
    assert_equal windows.each_with_index.map { |w, i| [i, :swp_on_window_lbutton_down, [w, 5, 6]] } +
                 [[:held, :swp_on_window_lbutton_down, [shared, 5, 6]]], Observers::LOG
  end
end
