require "test_helper"
require "host_kit/host"
require "observers"
require "event_triggers"
require "stringio"

HostSim.start(**EventTriggers::HOST)
require "zyl_vistrel"

# Commands called from inside events: every command from every event, each time the
# event comes (so also from the events the command raises itself), observers that
# change the registry while it is being delivered, and commands that answer their own
# event with the opposite change. Nothing may crash or recurse without end, and the
# message that raised the event still reaches the host.
class ReentrantCommandsTest < Minitest::Test
  include CapturedStderr
  include EventTriggers

  MAX_NESTED_DELIVERIES = 16
  NESTING_REPORT =
    /\AZyl::Vistrel: an event nested #{MAX_NESTED_DELIVERIES} deep in other events was not delivered\n/.freeze

  def setup
    @registered = []
    Observers.clear
  end

  def teardown
    reset_case
  end

  def register(*observers)
    observers.each do |o|
      assert sketchup.add_observer(o)
      @registered << o
    end
  end

  def reset_case
    @registered.each { |o| sketchup.remove_observer(o) }
    @registered.clear
    HostSim.windows.values_at(:main_window, :view, :scenes_tabs).each do |window|
      sketchup.unset_window_observer(window)
    end
    restore_host
    $stderr = StringIO.new
  end

  QUERIES = %i[is_full_screen? is_menu_bar_set? is_viewport_border_set? is_status_bar_visible?
               is_scenes_bar_visible? is_scenes_bar_filled? is_scenes_bar_empty? get_main_window
               get_menu_bar get_viewport get_viewport_rect get_viewport_origin get_viewport_size
               get_viewport_center get_executable_path].freeze

  # Every command with arguments that change something, and the queries; each runs in
  # the test (self), with the observer calling it as `observer`.
  COMMANDS = {
    "switch_full_screen(true)" => ->(_) { sketchup.switch_full_screen(true) },
    "switch_full_screen(false, 1)" => ->(_) { sketchup.switch_full_screen(false, 1) },
    "set_menu_bar(false)" => ->(_) { sketchup.set_menu_bar(false) },
    "set_menu_bar(true)" => ->(_) { sketchup.set_menu_bar(true) },
    "set_viewport_border(false)" => ->(_) { sketchup.set_viewport_border(false) },
    "set_viewport_border(true)" => ->(_) { sketchup.set_viewport_border(true) },
    "show_toolbar_container(1, false)" => ->(_) { sketchup.show_toolbar_container(1, false) },
    "show_toolbar_container(6, true)" => ->(_) { sketchup.show_toolbar_container(6, true) },
    "show_status_bar(false)" => ->(_) { sketchup.show_status_bar(false) },
    "show_status_bar(true)" => ->(_) { sketchup.show_status_bar(true) },
    "show_scenes_bar(false)" => ->(_) { sketchup.show_scenes_bar(false) },
    "show_scenes_bar(true)" => ->(_) { sketchup.show_scenes_bar(true) },
    "activate_scenes_bar_tab(1)" => ->(_) { sketchup.activate_scenes_bar_tab(1) },
    "refresh" => ->(_) { sketchup.refresh },
    "show_dialogs(false), show_dialogs(true)" => ->(_) { sketchup.show_dialogs(false) + sketchup.show_dialogs(true) },
    "show_trays(false), show_trays(true)" => ->(_) { sketchup.show_trays(false) + sketchup.show_trays(true) },
    "show_toolbars(false), show_toolbars(true)" => ->(_) { sketchup.show_toolbars(false) + sketchup.show_toolbars(true) },
    "close_dialogs, close_trays, close_toolbars" =>
      ->(_) { sketchup.close_dialogs + sketchup.close_trays + sketchup.close_toolbars },
    "every query" => lambda { |_|
      QUERIES.each { |q| sketchup.public_send(q) }
      (1..8).each { |i| sketchup.is_toolbar_container_visible?(i) && sketchup.is_toolbar_container_hidden?(i) }
      (1..6).each { |i| sketchup.is_toolbar_container_filled?(i) && sketchup.is_toolbar_container_empty?(i) }
      Zyl::Vistrel::Cursor.get_pos(2)
    },
    "remove_observer of every observer" => ->(_) { @registered.each { |o| sketchup.remove_observer(o) } },
    "remove_observer of itself, add_observer of itself" => lambda { |observer|
      sketchup.remove_observer(observer)
      sketchup.add_observer(observer)
    },
    "set_window_observer on the host's windows" => lambda { |observer|
      HostSim.windows.values_at(:main_window, :view, :scenes_tabs).each do |window|
        sketchup.set_window_observer(window, observer)
      end
    },
    "unset_window_observer on the host's windows" => lambda { |_|
      HostSim.windows.values_at(:main_window, :view, :scenes_tabs).each do |window|
        sketchup.unset_window_observer(window)
      end
    },
  }.freeze

  def test_every_command_from_inside_every_event
    TRIGGERS.each do |trigger|
      COMMANDS.each do |label, command|
        label = "#{label} from #{trigger.event}"
        calls = 0
        test = self
        observer = Object.new
        observer.define_singleton_method(trigger.event) do |*|
          calls += 1
          test.instance_exec(self, &command)
          nil
        end
        register(observer)
        assert pull(trigger), "#{label}: the host got the message"
        assert_operator calls, :>=, 1, label
        assert_operator calls, :<=, MAX_NESTED_DELIVERIES, label
        report = $stderr.string
        assert report.empty? || report.match?(NESTING_REPORT), "#{label}: #{report}"
        reset_case
      end
    end
  end

  # --- commands that raise their own event again ---------------------------------------

  # An observer that answers its event with the command that raises the event again
  # (the opposite change, or the same tab once more): the deliveries nest until the
  # library refuses one, which it reports once for the whole chain; every command
  # returns, and the messages reached the host (the window system, which would stop
  # deeper, was never the one to stop).
  def test_a_command_answering_its_own_event_again_stops_at_the_nesting_limit
    cases = {
      swo_on_switch_full_screen: [->(state) { sketchup.switch_full_screen(!state) },
                                  -> { sketchup.switch_full_screen(true) }, :main_window, Win32::WM_STYLECHANGED],
      swo_on_menu_bar_changed: [->(state) { sketchup.set_menu_bar(!state) },
                                -> { sketchup.set_menu_bar(false) }, :main_window, Win32::WM_WINDOWPOSCHANGED],
      swo_on_viewport_border_changed: [->(state) { sketchup.set_viewport_border(!state) },
                                       -> { sketchup.set_viewport_border(false) }, :view, Win32::WM_STYLECHANGED],
      swo_on_status_bar_visibility_changed: [->(state) { sketchup.show_status_bar(!state, false) },
                                             -> { sketchup.show_status_bar(false, false) }, :status_bar,
                                             Win32::WM_STYLECHANGED],
      swo_on_scenes_bar_visibility_changed: [->(state) { sketchup.show_scenes_bar(!state, false) },
                                             -> { sketchup.show_scenes_bar(false, false) }, :scenes_bar,
                                             Win32::WM_WINDOWPOSCHANGED],
      swo_on_page_selected: [->(_from, _to, _i, to) { sketchup.activate_scenes_bar_tab(to) },
                             -> { sketchup.activate_scenes_bar_tab(1) }, :scenes_tabs, TCM_SETCURSEL],
    }
    cases.each do |event, (answer, start, role, message)|
      depth = deepest = calls = 0
      observer = Object.new
      observer.define_singleton_method(event) do |*args|
        calls += 1
        depth += 1
        deepest = depth if depth > deepest
        answer.call(*args)
      ensure
        depth -= 1
      end
      register(observer)
      HostSim.clear_messages(host_window(role))
      start.call
      assert_equal MAX_NESTED_DELIVERIES, deepest, event
      assert_equal 0, depth, "#{event}: every call returned"
      assert_match NESTING_REPORT, $stderr.string, event
      assert_equal 1, $stderr.string.lines.size, "#{event}: reported once: #{$stderr.string}"
      received = HostSim.messages(host_window(role)).map(&:first).count(message)
      assert_operator received, :>, calls, "#{event}: every command's message reached the host"
      reset_case
    end
  end

  # The same for a window's own observer, which resizes its window from its size event.
  def test_a_window_observer_resizing_its_window_from_its_size_event
    window = HostSim.create_test_window("ResizedWindow", 0x8000_0000, 0, nil, 0, 0, 200, 100)
    depth = deepest = 0
    observer = Object.new
    observer.define_singleton_method(:swo_on_window_size) do |handle, width, height|
      depth += 1
      deepest = depth if depth > deepest
      Zyl::Vistrel::Window.set_size(handle, width + 1, height, false)
    ensure
      depth -= 1
    end
    assert sketchup.set_window_observer(window, observer)
    Zyl::Vistrel::Window.set_size(window, 300, 100, false)
    assert_equal MAX_NESTED_DELIVERIES, deepest
    assert_match NESTING_REPORT, $stderr.string
    assert_equal 1, $stderr.string.lines.size, $stderr.string
  ensure
    sketchup.unset_window_observer(window)
    HostSim.destroy_window(window)
  end

  # --- the registry changed during a delivery ------------------------------------------

  # Each delivery calls the observers registered as it began that are still registered
  # when their turn comes; one added meanwhile first hears the next event. A delivery
  # nested in an observer begins with the registry as that observer left it.
  def test_observers_added_and_removed_during_every_event
    TRIGGERS.each do |trigger|
      event = trigger.event
      # The nested event, and how to tell it from the same event raised by the trigger.
      nested_event, nested_window, nested_message, nested_args =
        if event == :swo_on_viewport_size
          [:swo_on_enter_size_move, :main_window, Win32::WM_ENTERSIZEMOVE, nil]
        else
          [:swo_on_viewport_size, :view, Win32::WM_SIZE, [111, 222]]
        end
      newcomer = Observers::Recorder.new(:newcomer, event, nested_event)
      late = Observers::Recorder.new(:late, event, nested_event)
      first = Observers::Recorder.new(:first, event, nested_event)
      changer = Observers::Recorder.new(:changer, event, answer: lambda { |*|
        next if @changed
        @changed = true
        sketchup.remove_observer(late)
        sketchup.add_observer(newcomer)
        HostSim.send_message(host_window(nested_window), nested_message, 0, HostSim::Input.point(111, 222))
      })
      @changed = false
      register(first, changer, late)
      @registered << newcomer
      Observers.clear
      assert pull(trigger), event
      outer = Observers::LOG.select { |_, e, _| e == event }.map(&:first).uniq
      nested = Observers::LOG.select { |_, e, a| e == nested_event && (nested_args.nil? || a == nested_args) }
      assert_equal %i[first changer], outer, "#{event}: the outer delivery"
      assert_equal %i[first newcomer], nested.map(&:first), "#{event}: the nested delivery"
      restore_host
      Observers.clear
      assert pull(trigger), event
      assert_equal %i[first changer newcomer], Observers::LOG.select { |_, e, _| e == event }.map(&:first).uniq,
                   "#{event}: the next delivery"
      reset_case
    end
  end

  def test_an_observer_removing_every_observer_during_every_event
    TRIGGERS.each do |trigger|
      event = trigger.event
      first = Observers::Recorder.new(:first, event)
      later = Observers::Recorder.new(:later, event)
      remover = Observers::Recorder.new(:remover, event, answer: lambda { |*|
        [first, later, remover].each { |o| sketchup.remove_observer(o) }
        nil
      })
      register(first, remover, later)
      Observers.clear
      assert pull(trigger), event
      assert_equal %i[first remover], Observers::LOG.map(&:first).uniq, event
      restore_host
      Observers.clear
      assert pull(trigger), event
      assert_empty Observers::LOG, "#{event}: nobody is left"
      reset_case
    end
  end

  WINDOW_MESSAGES = {
    swo_on_window_size: [Win32::WM_SIZE, 0, HostSim::Input.point(30, 40)],
    swp_on_window_key_down: [Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam],
    swp_on_window_key_up: [Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true)],
    swp_on_window_mouse_move: [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2)],
    swp_on_window_mouse_leave: [Win32::WM_MOUSELEAVE, 0, 0],
    swp_on_window_lbutton_down: [Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 4)],
    swp_on_window_lbutton_up: [Win32::WM_LBUTTONUP, 0, HostSim::Input.point(3, 4)],
  }.freeze

  # A window's observer that ends its own observation from each of its events: the
  # message being handled still reaches the window, and the window has its own procedure
  # back.
  def test_a_window_observer_unsetting_itself_from_every_event
    WINDOW_MESSAGES.each do |event, message|
      window = HostSim.create_test_window("UnsetWindow", 0x8000_0000, 0, nil, 0, 0, 200, 100)
      own = HostSim.window_procedure(window)
      calls = 0
      observer = Object.new
      observer.define_singleton_method(event) do |handle, *|
        calls += 1
        Zyl::Vistrel::Sketchup.unset_window_observer(handle)
      end
      assert sketchup.set_window_observer(window, observer)
      HostSim.clear_messages(window)
      2.times { HostSim.send_message(window, *message) }
      assert_equal 1, calls, event
      assert_equal [message.first] * 2, HostSim.messages(window).map(&:first), event
      assert_equal own, HostSim.window_procedure(window), event
      assert_equal false, sketchup.unset_window_observer(window), event
      HostSim.destroy_window(window)
    end
  end
end
