require "test_helper"
require "host_kit/host"
require "observers"
require "event_triggers"
require "stringio"

# The host of the event triggers: its scenes tabs raise the page events.
HostSim.start(**EventTriggers::HOST)
require "zyl_vistrel"

class DispatchTest < Minitest::Test
  include CapturedStderr
  include EventTriggers
  S = Zyl::Vistrel::Sketchup
  R = Observers::Recorder
  OBSERVER_MESSAGE = "Expected a class, a module, or a class instance!"

  def setup
    @view = HostSim.view
    @added = []
    Observers.clear
    HostSim.clear_messages(@view)
  end

  def teardown
    @added.each { |o| S.remove_observer(o) }
    GC.stress = false
  end

  def add(*observers)
    observers.each do |o|
      assert S.add_observer(o)
      @added << o
    end
  end

  def click(x = 5, y = 7)
    HostSim.send_message(@view, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(x, y))
  end

  def view_got?(message)
    HostSim.messages(@view).map(&:first).include?(message)
  end

  def test_registry
    o = Object.new
    assert_equal [true, false], [S.add_observer(o), S.add_observer(o)]
    assert_equal [true, false], [S.remove_observer(o), S.remove_observer(o)]
    [Module.new, Class.new, Object.new, Comparable].each do |ok|
      assert S.add_observer(ok)
      assert S.remove_observer(ok)
    end
    [42, "x", nil, :sym, 1.5, [], {}, true].each do |bad|
      assert_raises_with(TypeError, OBSERVER_MESSAGE) { S.add_observer(bad) }
      refute S.remove_observer(bad)
    end
  end

  def test_the_inclusion_test_comes_before_the_type_test
    equal_to_everything = Object.new
    def equal_to_everything.==(_other)
      true
    end
    add(equal_to_everything)
    refute S.add_observer(42), "an equal observer is registered already"
    assert S.remove_observer(42), "removal compares with == too"
  end

  def test_no_observer_or_none_responding_passes_everything_on
    assert_equal 0, click
    assert view_got?(Win32::WM_LBUTTONDOWN)
    add(R.new(:deaf, :swo_on_viewport_size))
    HostSim.clear_messages(@view)
    click
    assert view_got?(Win32::WM_LBUTTONDOWN)
    assert_empty Observers.events
  end

  def test_consuming_needs_the_integer_one_and_does_not_stop_delivery
    add(R.new(:first, :swp_on_lbutton_down, :swo_on_viewport_size, answer: 1),
        R.new(:second, :swp_on_lbutton_down, :swo_on_viewport_size))
    assert_equal 0, click(3, 4)
    refute view_got?(Win32::WM_LBUTTONDOWN), "consumed"
    assert_equal [[:first, :swp_on_lbutton_down, [3, 4]], [:second, :swp_on_lbutton_down, [3, 4]]],
                 Observers::LOG
    HostSim.send_message(@view, Win32::WM_SIZE, 0, HostSim::Input.point(300, 200))
    assert view_got?(Win32::WM_SIZE), "a notification is never consumed"
    assert_equal 2, Observers.events.count { |e, _| e == :swo_on_viewport_size }
  end

  def test_answers_other_than_the_integer_one_pass_the_message_on
    [true, 1.0, "1", nil, 0, 2, 2**64 + 1, :consume].each do |answer|
      observer = R.new(:o, :swp_on_lbutton_down, answer: answer)
      add(observer)
      HostSim.clear_messages(@view)
      click
      assert view_got?(Win32::WM_LBUTTONDOWN), answer.inspect
      S.remove_observer(observer)
    end
  end

  def test_an_observer_error_without_swo_error_goes_to_stderr
    add(R.new(:raiser, :swp_on_lbutton_down, answer: ->(*) { raise ArgumentError, "observer broke" }),
        R.new(:after, :swp_on_lbutton_down, answer: 1))
    click
    assert_equal %i[raiser after], Observers::LOG.map(&:first)
    lines = $stderr.string.lines
    assert_equal "observer broke\n", lines.first
    assert_match(/dispatch_test\.rb:\d+/, lines[1], "the backtrace follows the message")
    refute view_got?(Win32::WM_LBUTTONDOWN), "the later observer still consumed"
  end

  def test_an_observer_error_goes_to_its_swo_error
    errors = []
    observer = R.new(:raiser, :swp_on_lbutton_down, answer: ->(*) { raise "in event" })
    observer.define_singleton_method(:swo_error) { |e| errors << e }
    add(observer)
    click
    assert_equal ["in event"], errors.map(&:message)
    assert_equal "", $stderr.string
    assert view_got?(Win32::WM_LBUTTONDOWN), "a raising observer does not consume"
  end

  def test_an_error_in_swo_error_goes_to_stderr
    observer = R.new(:raiser, :swp_on_lbutton_down, answer: ->(*) { raise "in event" })
    observer.define_singleton_method(:swo_error) { |_e| raise IOError, "in swo_error" }
    add(observer)
    click
    assert_match(/\Ain swo_error\n/, $stderr.string)
    refute_match(/in event/, $stderr.string)
    assert view_got?(Win32::WM_LBUTTONDOWN)
  end

  def test_errors_of_respond_to_and_equality_are_contained
    liar = Object.new
    def liar.respond_to?(*)
      raise NameError, "respond_to? broke"
    end
    add(R.new(:first, :swp_on_lbutton_down), liar, R.new(:last, :swp_on_lbutton_down))
    assert_equal 0, click
    assert_equal %i[first last], Observers::LOG.map(&:first)
    assert view_got?(Win32::WM_LBUTTONDOWN)
    assert_match(/respond_to\? broke/, $stderr.string)

    S.remove_observer(liar)
    touchy = R.new(:touchy, :swp_on_lbutton_down)
    def touchy.==(other)
      raise(TypeError, "== broke") if $touchy_armed
      equal?(other)
    end
    remover = R.new(:remover, :swp_on_lbutton_down, answer: ->(*) { S.remove_observer(@extra) })
    @extra = Object.new
    add(remover, touchy)
    S.add_observer(@extra)
    Observers.clear
    $touchy_armed = true
    click
    assert_match(/== broke/, $stderr.string)
    click
    assert_includes Observers::LOG.map(&:first), :remover, "later events still arrive"
  ensure
    $touchy_armed = false
  end

  # A respond_to? that raises before any observer was found to respond: the search goes
  # on after the report, and the observers after it still hear the event.
  def test_the_search_goes_on_after_a_failing_respond_to
    liar = Object.new
    def liar.respond_to?(*)
      raise NameError, "respond_to? broke"
    end
    add(liar, R.new(:after, :swp_on_lbutton_down, answer: 1))
    assert_equal 0, click
    assert_equal %i[after], Observers::LOG.map(&:first)
    refute view_got?(Win32::WM_LBUTTONDOWN), "the later observer consumed it"
    assert_equal 1, $stderr.string.scan("respond_to? broke").size
  end

  # The key name is one String the library keeps (frozen): the observer that appends to
  # its argument must get a copy of its own, and the next one the text unchanged.
  def test_each_observer_gets_its_own_copy_of_string_arguments
    seen = []
    add(R.new(:spoiler, :swp_on_key_down, answer: ->(key, _) { seen << (key << "!!").dup }),
        R.new(:reader, :swp_on_key_down, answer: ->(key, _) { seen << key.dup }))
    HostSim.send_message(@view, Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam)
    assert_equal "", $stderr.string
    assert_equal %w[c!! c], seen
  end

  # An observer's respond_to? that changes the registry while the delivery looks for its
  # first responder: what the search learned of positions no longer holds.
  def test_a_respond_to_that_changes_the_observers_still_lets_a_later_responder_hear
    shy = Object.new
    shy.define_singleton_method(:respond_to?) do |*args|
      S.remove_observer(self)
      args.first == :swp_on_lbutton_down ? false : super(*args)
    end
    late = R.new(:late, :swp_on_lbutton_down)
    add(shy, late)
    click(1, 2)
    assert_equal [[:late, :swp_on_lbutton_down, [1, 2]]], Observers::LOG
    assert_equal "", $stderr.string
  end

  # The page events ask the host for its pages only when some observer hears them. One
  # whose respond_to? raises may: the event counts as observed, so the page calls are
  # made, and the delivery reports the failure.
  def test_an_observer_whose_respond_to_raises_counts_as_observed_for_the_page_events
    liar = Object.new
    def liar.respond_to?(*)
      raise NameError, "respond_to? broke"
    end
    add(liar)
    selection = TRIGGERS.find { |t| t.event == :swo_on_page_selected }
    HostSim.configure(page_errors: { active_model: RuntimeError.new("no model") })
    assert pull(selection)
    assert_match(/no model/, $stderr.string, "the page calls were made")
    HostSim.configure(page_errors: {})
    $stderr.string = +""
    assert pull(selection)
    assert_match(/respond_to\? broke/, $stderr.string, "the delivery reported the failure")
  ensure
    HostSim.configure(page_errors: {})
    restore_host
  end

  def test_removing_and_adding_during_an_event
    late = R.new(:late, :swp_on_lbutton_down)
    newcomer = R.new(:newcomer, :swp_on_lbutton_down)
    first = R.new(:first, :swp_on_lbutton_down, answer: lambda { |*|
      S.remove_observer(late)
      S.add_observer(newcomer)
    })
    add(first, late)
    @added << newcomer
    click
    assert_equal %i[first], Observers::LOG.map(&:first)
    Observers.clear
    click
    assert_equal %i[first newcomer], Observers::LOG.map(&:first)
  end

  def test_a_command_sending_messages_from_inside_an_event
    nested = R.new(:nested, :swo_on_viewport_size)
    add(nested, R.new(:outer, :swp_on_lbutton_down, answer: lambda { |*|
      HostSim.send_message(@view, Win32::WM_SIZE, 0, HostSim::Input.point(640, 480))
      1
    }))
    click
    # Logged as each call begins: the nested event ran inside the outer one.
    assert_equal [[:outer, :swp_on_lbutton_down, [5, 7]], [:nested, :swo_on_viewport_size, [640, 480]]],
                 Observers::LOG
    refute view_got?(Win32::WM_LBUTTONDOWN)
    assert view_got?(Win32::WM_SIZE)
  end

  def register_anonymous_observer
    S.add_observer(R.new(:anonymous, :swp_on_lbutton_down))
    nil
  end

  def test_observers_are_kept_alive_by_the_registry_alone
    register_anonymous_observer
    GC.start(full_mark: true, immediate_sweep: true)
    GC.compact if GC.respond_to?(:compact)
    click
    assert_equal [[:swp_on_lbutton_down, [5, 7]]], Observers.events(:anonymous)
    anonymous = ObjectSpace.each_object(R).find { |o| o.name == :anonymous }
    @added << anonymous
  end

  def test_a_whole_event_sequence_under_gc_stress
    add(R.new(:a, :swp_on_key_down, :swp_on_key_up, :swp_on_lbutton_down, :swo_on_viewport_size),
        R.new(:b, :swp_on_key_down, answer: ->(key, _) { key << "x" }),
        R.new(:c, :swp_on_key_down))
    GC.stress = true
    HostSim.send_message(@view, Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam)
    HostSim.send_message(@view, Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true))
    click
    HostSim.send_message(@view, Win32::WM_SIZE, 0, HostSim::Input.point(10, 20))
    GC.stress = false
    assert_equal [[:swp_on_key_down, ["a", 0x41]], [:swp_on_key_up, ["a", 0x41]],
                  [:swp_on_lbutton_down, [5, 7]], [:swo_on_viewport_size, [10, 20]]], Observers.events(:a)
    assert_equal [[:swp_on_key_down, ["a", 0x41]]], Observers.events(:c)
  end
end
