require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "observers"
require "event_triggers"
require "host_window_calls"
require "stringio"

# Someone else's procedure sits under every hook: it records what the hooks pass on to
# their saved procedures, also once its window is gone.
HOOKED, HOOKS = EventTriggers.start_hooked_host(subclassed_under: true)

# The host's windows destroyed one by one while hooked: the view (and the views that
# replace it), the scenes bar with its tabs, the status bar, a toolbar container, and
# last the main window, most of them by an observer from inside one of their own
# events. After each step every command and query runs without an error
# and answers as for a host that never had the window; the hooks of the windows left
# go on; and a hook called for a destroyed window's handle calls nothing.
class DestroyedHostWindowsTest < Minitest::Test
  include Win32
  include CapturedStderr
  include EventTriggers
  include HostWindowCalls

  EVENTS = TRIGGERS.map(&:event).freeze
  STRAY_MESSAGES = [
    [Win32::WM_SIZE, 0, HostSim::Input.point(40, 30)], [Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(2, 3)],
    [Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true)], [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(4, 5)],
    [Win32::WM_ENTERSIZEMOVE, 0, 0], [TCM_SETCURSEL, 1, 0], [TCM_DELETEALLITEMS, 0, 0],
    [HostSim::WM_ECHO_LPARAM, 0, 77],
  ].freeze

  def setup
    @observer = Observers::Recorder.new(:o, *EVENTS)
    sketchup.add_observer(@observer)
  end

  def teardown
    sketchup.remove_observer(@observer)
  end

  # The hooks of the destroyed windows, called for their old handles: 0, nothing passed
  # on, no event.
  def assert_stray_calls_reach_nothing(destroyed, label)
    HOOKED.each_value { |w| HostSim.clear_subclass_messages(w) }
    Observers.clear
    destroyed.each do |role|
      STRAY_MESSAGES.each do |message|
        assert_equal 0, HostSim.call_window_proc(HOOKS[role], HOOKED[role], *message),
                     "#{label}: #{role} #{message.inspect}"
      end
      assert_empty HostSim.subclass_messages(HOOKED[role]), "#{label}: #{role}'s saved procedure"
    end
    assert_empty Observers.events, label
  end

  # The events of the windows still there still come, and their messages reach them.
  def assert_the_others_go_on(label)
    TRIGGERS.each do |trigger|
      next unless HostSim.window?(host_window(trigger.window))
      Observers.clear
      assert pull(trigger), "#{label}: #{trigger.event} reached its window"
      assert_includes Observers.events.map(&:first), trigger.event, label
    end
    restore_host
  end

  # The event from inside which each window is destroyed, by an observer of it (the
  # scenes bar from its tabs' event); nil: destroyed from outside any event.
  DESTROYED_FROM = {
    view: :swp_on_lbutton_down, scenes_bar: :swp_on_page_selected,
    status_bar: :swo_on_status_bar_visibility_changed, container1: nil, main_window: :swo_on_enter_size_move,
  }.freeze

  # Destroys the window, from inside its event when it has one: the window's chain got
  # its last message, and nothing after it, not the message whose event destroyed it.
  def destroy(role, label)
    window = HOOKED.fetch(role)
    HostSim.clear_subclass_messages(window)
    event = DESTROYED_FROM.fetch(role)
    if event
      destroyer = Object.new
      destroyer.define_singleton_method(event) { |*| HostSim.destroy_window(window) && nil }
      sketchup.add_observer(destroyer)
      pull(TRIGGERS.find { |t| t.event == event })
      sketchup.remove_observer(destroyer)
    else
      HostSim.destroy_window(window)
    end
    refute HostSim.window?(window), label
    assert_equal WM_NCDESTROY, HostSim.subclass_messages(window).last, "#{label}: the last message passed on"
  end

  def test_the_host_windows_destroyed_one_by_one
    destroyed = []
    DESTROYED_FROM.each_key do |role|
      label = "#{role} destroyed"
      destroy(role, label)
      if role == :main_window
        destroyed.concat(HOOKED.keys - destroyed)
      else
        destroyed << role
        destroyed << :scenes_tabs if role == :scenes_bar
      end
      assert_as_missing(destroyed & MISSING.keys, label)
      assert_stray_calls_reach_nothing(destroyed, label)
      assert_the_others_go_on(label) unless role == :main_window
      replace_the_view if role == :view
    end
    assert_nothing_else_is_taken_for_the_main_windows
  end

  WS_OVERLAPPEDWINDOW_VISIBLE = 0x10CF0000
  PAINTING = [0x000F, 0x0014, 0x0085].freeze # WM_PAINT, WM_ERASEBKGND, WM_NCPAINT

  # Without a main window the null window stands for none: no top-level window of the
  # view's class is taken for the viewport, and refresh repaints no other window (the
  # null window's children would be the whole desktop).
  def assert_nothing_else_is_taken_for_the_main_windows
    stray_view = HostSim.create_test_window(HostSim.window_classes[:view], WS_OVERLAPPEDWINDOW_VISIBLE, 0, nil,
                                            10, 10, 200, 100)
    other = HostSim.create_test_window("OtherTopLevel", WS_OVERLAPPEDWINDOW_VISIBLE, 0, nil, 20, 20, 200, 100)
    HostSim.pump(20)
    assert_equal HostSim.window_classes[:view], HostSim.class_name(stray_view)
    assert_nil sketchup.get_viewport
    assert_equal [0, 0, 0, 0], sketchup.get_viewport_rect
    HostSim.clear_messages(other)
    sketchup.refresh
    HostSim.pump(20)
    assert_empty HostSim.messages(other).map(&:first) & PAINTING, "refresh painted another window"
  ensure
    [stray_view, other].compact.each { |w| HostSim.destroy_window(w) }
  end

  # A view found by searching again is not hooked, and the hook of the view it replaced
  # does nothing for it; a view the main window hears of is hooked. Both are destroyed
  # again, so that the host has no view.
  def replace_the_view
    unannounced = HostSim.create_child(HOOKED[:main_window], HostSim.window_classes[:view], :fill, 0, true,
                                       WS_EX_NOPARENTNOTIFY)
    assert_equal unannounced, sketchup.get_viewport
    Observers.clear
    HostSim.clear_messages(unannounced)
    assert_equal 0, HostSim.call_window_proc(HOOKS[:view], unannounced, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    assert_empty HostSim.messages(unannounced).map(&:first), "the old view's procedure was not called for the new one"
    assert_empty HostSim.subclass_messages(HOOKED[:view])
    HostSim.send_message(unannounced, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(2, 2))
    assert_empty Observers.events, "the unannounced view is not hooked"
    HostSim.destroy_window(unannounced)

    announced = HostSim.create_view
    assert_equal announced, sketchup.get_viewport
    Observers.clear
    HostSim.send_message(announced, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 3))
    assert_equal [[:swp_on_lbutton_down, [3, 3]]], Observers.events, "the announced view is hooked"
    hook = HostSim.window_procedure(announced)
    HostSim.destroy_window(announced)
    Observers.clear
    assert_equal 0, HostSim.call_window_proc(hook, announced, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(4, 4))
    assert_empty Observers.events
    assert_nil sketchup.get_viewport
  end
end
