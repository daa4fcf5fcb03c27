require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "event_triggers"
require "host_window_calls"

HOOKED, HOOKS = EventTriggers.start_hooked_host

# Another plug-in subclasses every hooked window of the host after the library, takes
# its subclass off again the way a subclass that knows nothing of later ones does, puts
# it on again, and then the host destroys its windows: the events go on throughout, the
# hooks never go in twice, and once the windows are gone every command and query
# answers as for a host without them.
class SubclassedHostWindowsTest < Minitest::Test
  include Win32
  include CapturedStderr
  include EventTriggers
  include HostWindowCalls

  EVENTS = TRIGGERS.map(&:event).freeze

  def setup
    @observer = Observers::Recorder.new(:o, *EVENTS)
    sketchup.add_observer(@observer)
  end

  def teardown
    sketchup.remove_observer(@observer)
  end

  # Every event comes once its message reached the window, through the other subclass
  # when there is one.
  def assert_every_event_comes(label, subclassed)
    TRIGGERS.each do |trigger|
      window = host_window(trigger.window)
      HostSim.clear_subclass_messages(window)
      Observers.clear
      assert pull(trigger), "#{label}: #{trigger.event} reached its window"
      assert_includes Observers.events.map(&:first), trigger.event, label
      seen = HostSim.subclass_messages(window).include?(trigger.message)
      assert_equal subclassed, seen, "#{label}: #{trigger.event} through the other subclass"
    end
    restore_host
  end

  def test_subclassed_over_the_hooks_then_destroyed
    HOOKED.each_value { |window| HostSim.subclass_window(window) }
    assert_every_event_comes("subclassed", true)
    every_call
    restore_host
    assert_equal "", $stderr.string

    HOOKED.each_value { |window| HostSim.unsubclass_window(window) }
    HOOKED.each { |role, window| assert_equal HOOKS[role], HostSim.window_procedure(window), role }
    assert_every_event_comes("the subclass taken off", false)

    HOOKED.each_value { |window| HostSim.subclass_window(window) }
    HOOKED.each_value { |window| HostSim.clear_subclass_messages(window) }
    assert HostSim.destroy_window(HOOKED[:main_window])
    HOOKED.each do |role, window|
      assert_includes HostSim.subclass_messages(window), WM_NCDESTROY, role
      refute HostSim.window?(window), role
    end
    assert_as_missing(MISSING.keys, "destroyed")
    Observers.clear
    HostSim.pump(PUMP)
    assert_empty Observers.events, "no event comes for the windows that are gone"
  end
end
