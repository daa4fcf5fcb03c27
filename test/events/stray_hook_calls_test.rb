require "test_helper"
require "host_kit/host"
require "observers"
require "event_triggers"
require "observed_windows"

# Someone else's procedure sits under every hook: what the hooks pass on to their saved
# procedures reaches it, and it records that, even for a window that is gone.
HOOKED, HOOKS = EventTriggers.start_hooked_host(subclassed_under: true)

# The library's procedures called the wrong way: for a window they are not on (by a
# procedure that kept one of them), for an older view the host replaced, and with
# messages whose structure pointer is null. None may raise an event for the wrong
# window, hand a message to another window's saved procedure, or crash.
class StrayHookCallsTest < Minitest::Test
  include EventTriggers

  EVENTS = TRIGGERS.map(&:event).freeze
  W = Zyl::Vistrel::Window

  def setup
    @observer = Observers::Recorder.new(:o, *EVENTS)
    sketchup.add_observer(@observer)
    Observers.clear
    HOOKED.each_value { |w| HostSim.clear_subclass_messages(w) }
  end

  def teardown
    sketchup.remove_observer(@observer)
  end

  # What each window's saved procedure (the subclass under the hook) received.
  def passed_on
    HOOKED.map { |role, w| [role, HostSim.subclass_messages(w)] }.to_h.reject { |_, m| m.empty? }
  end

  STRAY_MESSAGES = [
    [Win32::WM_SIZE, 0, HostSim::Input.point(40, 30)], [Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(2, 3)],
    [Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam], [Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true)],
    [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(4, 5)], [Win32::WM_MOUSELEAVE, 0, 0],
    [Win32::WM_ENTERSIZEMOVE, 0, 0], [Win32::WM_COMMAND, 100, 0], [TCM_SETCURSEL, 1, 0],
    [TCM_DELETEALLITEMS, 0, 0], [HostSim::WM_ECHO_LPARAM, 0, 77],
  ].freeze

  def test_a_hook_called_for_a_window_it_is_not_on_answers_0_and_calls_nothing
    stranger = HostSim.create_test_window("StrangerWindow", 0x8000_0000, 0, nil, 0, 0, 200, 100)
    HostSim.clear_messages(stranger)
    HOOKS.each do |role, hook|
      STRAY_MESSAGES.each do |message|
        assert_equal 0, HostSim.call_window_proc(hook, stranger, *message), "#{role}: #{message.inspect}"
      end
    end
    assert_empty HostSim.messages(stranger).map(&:first), "the hooks sent the stranger nothing"
    assert_empty Observers.events, "no event for the stranger"
    assert_empty passed_on, "no host window's saved procedure was called"
    HOOKED.each_value { |w| HostSim.send_message(w, HostSim::WM_ECHO_LPARAM, 0, 77) }
    assert_equal HOOKED.keys, passed_on.keys, "the hooks still serve their own windows"
  ensure
    HostSim.destroy_window(stranger)
  end

  # A hook called on another thread of the process, by anyone's CallWindowProcW there:
  # Ruby runs on its own thread only, so every message passes on unseen.
  THREAD_MESSAGES = {
    main_window: [[Win32::WM_SIZING, 0, :rect], [Win32::WM_ENTERSIZEMOVE, 0, 0]],
    view: [[Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true)], [Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(2, 3)],
           [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(4, 5)]],
  }.freeze

  def test_a_hook_called_on_another_thread_passes_every_message_on_unseen
    thread = HostSim.start_thread_window
    HOOKS.each do |role, hook|
      messages = THREAD_MESSAGES.fetch(role, []) + [[0, 0, 0]]  # WM_NULL
      messages.each do |message|
        refute_nil HostSim.thread_call_window_proc(thread, hook, HOOKED[role], *message), "#{role}: #{message.inspect}"
      end
      sent = messages.map(&:first)
      # the window system's own activation messages may come between
      assert_equal sent, HostSim.subclass_messages(HOOKED[role]) & sent, "#{role}: its saved procedure got each"
    end
    assert_empty Observers.events, "no event, no Ruby on that thread"
    assert HostSim.thread_alive?(thread)
  ensure
    HostSim.end_thread_window(thread) if thread
  end

  # The host makes a new view before it destroys the old one: the old view keeps its own
  # saved procedure and raises no viewport events; once the newer view is gone the old
  # one is the viewport again.
  def test_an_older_view_keeps_its_own_procedure
    old = HOOKED[:view]
    newer = HostSim.create_view
    assert_equal newer, sketchup.get_viewport
    Observers.clear
    HostSim.send_message(old, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    HostSim.send_message(newer, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(2, 2))
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.subclass_messages(old), "the old view's own procedure"
    assert_equal [[:swp_on_lbutton_down, [2, 2]]], Observers.events, "events come from the viewport only"
    assert_includes HostSim.messages(newer).map(&:first), Win32::WM_LBUTTONDOWN

    HostSim.destroy_window(newer)
    assert_equal old, sketchup.get_viewport, "the view that is left"
    Observers.clear
    HostSim.send_message(old, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 3))
    assert_equal [[:swp_on_lbutton_down, [3, 3]]], Observers.events
  end

  # A window's observer whose window is gone: a procedure that kept the hook and calls
  # it for the old handle (or a new window given that handle) reaches nothing.
  def test_a_window_observer_hook_called_for_its_destroyed_window
    window = HostSim.create_test_window("DoomedWindow", 0x8000_0000, 0, nil, 0, 0, 200, 100)
    HostSim.subclass_window(window)
    observer = Observers::Recorder.new(:window, :swp_on_window_lbutton_down, :swo_on_window_size)
    assert sketchup.set_window_observer(window, observer)
    hook = HostSim.window_procedure(window)
    HostSim.destroy_window(window)
    HostSim.clear_subclass_messages(window)
    Observers.clear
    assert_equal 0, HostSim.call_window_proc(hook, window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    assert_equal 0, HostSim.call_window_proc(hook, window, Win32::WM_SIZE, 0, HostSim::Input.point(9, 9))
    assert_empty Observers.events
    assert_empty HostSim.subclass_messages(window), "the destroyed window's procedure is not called"
    assert_equal false, sketchup.unset_window_observer(window), "the record went with its window"
  end

  # A window destroyed by its own observer inside an event: the message whose event it
  # was does not go on to the destroyed window's procedure afterwards.
  def test_a_window_destroyed_by_its_observer_inside_an_event
    window = HostSim.create_test_window("ClosedWindow", 0x8000_0000, 0, nil, 0, 0, 200, 100)
    HostSim.subclass_window(window)
    closer = Object.new
    closer.define_singleton_method(:swp_on_window_lbutton_down) { |handle, *| HostSim.destroy_window(handle) && nil }
    assert sketchup.set_window_observer(window, closer)
    HostSim.clear_subclass_messages(window)
    assert_equal 0, HostSim.send_message(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    refute HostSim.window?(window)
    assert_equal ObservedWindows::WM_NCDESTROY, HostSim.subclass_messages(window).last, "nothing after the last message"
    refute_includes HostSim.subclass_messages(window), Win32::WM_LBUTTONDOWN
    assert_equal false, sketchup.unset_window_observer(window), "the record went with its window"
  end

  # Messages whose lParam must point at a structure, sent with a null one (as a plug-in
  # may through Window.send_message): no event, and the window still gets them.
  def test_messages_with_a_null_structure
    rows = [
      [:main_window, Win32::WM_STYLECHANGED, Win32::GWL_STYLE], [:main_window, Win32::WM_SIZING, 0],
      [:main_window, Win32::WM_MOVING, 0], [:view, Win32::WM_STYLECHANGED, Win32::GWL_EXSTYLE],
      [:status_bar, Win32::WM_STYLECHANGED, Win32::GWL_STYLE], [:status_bar, Win32::WM_WINDOWPOSCHANGED, 0],
      [:scenes_bar, Win32::WM_WINDOWPOSCHANGED, 0], [:container1, Win32::WM_WINDOWPOSCHANGED, 0],
    ]
    rows.each do |role, message, wparam|
      window = HOOKED.fetch(role)
      HostSim.clear_messages(window)
      W.send_message(window, message, wparam, 0)
      assert_equal [message], HostSim.messages(window).map(&:first), "#{role}: 0x#{message.to_s(16)}"
    end
    HostSim.pump(PUMP)
    assert_empty Observers.events
  end
end
