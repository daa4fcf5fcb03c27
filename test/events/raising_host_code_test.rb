require "test_helper"
require "host_kit/host"
require "observers"
require "event_triggers"
require "observed_windows"
require "stringio"

HostSim.start(**EventTriggers::HOST)
require "zyl_vistrel"

# Ruby code of others that raises while the library is inside a window procedure or a
# timer callback: observers in every event method, in swo_error and respond_to?,
# per-window observers, and the host's own calls. Nothing may unwind through the
# procedure: the message that raised the event returns normally and still reaches the
# host, and the error is reported (to swo_error, or on $stderr).
class RaisingHostCodeTest < Minitest::Test
  include CapturedStderr
  include EventTriggers
  include ObservedWindows

  NON_LOCAL_EXIT = "Zyl::Vistrel: a non-local exit (throw, break or return) was stopped at a window procedure\n".freeze

  # An exception whose message cannot be read.
  class UnreadableError < StandardError
    def message
      raise "no message either"
    end
  end

  # How an observer's event method fails, and what the report must be. Each builder
  # gives the event method's body and the observer's extra methods; `report` checks
  # $stderr and what swo_error received.
  MODES = {
    raises: {
      event: ->(event) { raise ArgumentError, "#{event} broke" },
      report: lambda { |event, stderr, _errors|
        lines = stderr.lines
        assert_equal "#{event} broke\n", lines[0]
        assert_match(/raising_host_code_test\.rb:\d+/, lines[1], "the backtrace follows")
      },
    },
    to_swo_error: {
      event: ->(event) { raise IndexError, "#{event} broke" },
      swo_error: ->(errors, e) { errors << e },
      report: lambda { |event, stderr, errors|
        assert_equal "", stderr
        assert_equal [[IndexError, "#{event} broke"]], errors.map { |e| [e.class, e.message] }.uniq
      },
    },
    swo_error_raises: {
      event: ->(event) { raise "#{event} broke" },
      swo_error: ->(_errors, _e) { raise IOError, "swo_error broke" },
      report: lambda { |event, stderr, _errors|
        assert_match(/\Aswo_error broke\n.*raising_host_code_test\.rb:\d+/m, stderr)
        refute_match(/#{event} broke/, stderr)
      },
    },
    exits: {
      event: ->(_event) { exit 3 },
      report: ->(_event, stderr, _errors) { assert_match(/\Aexit\n/, stderr) },
    },
    throws: {
      event: ->(_event) { throw :away },
      report: ->(_event, stderr, _errors) { assert_equal NON_LOCAL_EXIT, stderr },
    },
    unreadable_error: {
      event: ->(_event) { raise UnreadableError },
      report: lambda { |_event, stderr, _errors|
        assert_match(/\A#{UnreadableError.name}\n.*raising_host_code_test\.rb:\d+/m, stderr)
      },
    },
    respond_to_raises: {
      respond_to: ->(_name) { raise NameError, "respond_to? broke" },
      report: ->(_event, stderr, _errors) { assert_match(/\Arespond_to\? broke\n/, stderr) },
    },
    # The event method raises, and asking whether there is a swo_error raises too.
    respond_to_swo_error_raises: {
      event: ->(event) { raise "#{event} broke" },
      respond_to: ->(name) { name.to_sym == :swo_error ? raise(NameError, "respond_to? broke") : true },
      report: ->(_event, stderr, _errors) { assert_match(/\Arespond_to\? broke\n/, stderr) },
    },
  }.freeze

  def setup
    @registered = []
    Observers.clear
  end

  def teardown
    @registered.each { |o| sketchup.remove_observer(o) }
    close_observed_windows
    HostSim.configure(**HostSim::Locales.defaults(:english), lookup: :key, lookup_error: nil, page_errors: {})
    restore_host
  end

  def register(*observers)
    observers.each do |o|
      assert sketchup.add_observer(o)
      @registered << o
    end
  end

  # An observer that fails on `event` as `mode` says; swo_error's arguments go to
  # `errors`.
  def failing_observer(event, mode, errors)
    failure = MODES.fetch(mode)
    observer = Object.new
    body = failure.fetch(:event, ->(_event) {})
    observer.define_singleton_method(event) { |*| body.call(event) }
    handler = failure[:swo_error]
    observer.define_singleton_method(:swo_error) { |e| handler.call(errors, e) } if handler
    liar = failure[:respond_to]
    observer.define_singleton_method(:respond_to?) { |name, *| liar.call(name) } if liar
    observer
  end

  def stderr_text
    text = $stderr.string
    $stderr = StringIO.new
    text
  end

  def test_every_event_with_every_kind_of_failing_observer
    TRIGGERS.each do |trigger|
      MODES.each_key do |mode|
        label = "#{trigger.event}, #{mode}"
        errors = []
        after = Observers::Recorder.new(:after, trigger.event)
        register(failing_observer(trigger.event, mode, errors), after)
        Observers.clear
        reached = catch(:away) { pull(trigger) }
        assert_equal true, reached, "#{label}: the call returned and the host got the message"
        assert_equal [trigger.event], Observers.events(:after).map(&:first).uniq, "#{label}: the next observer"
        begin
          instance_exec(trigger.event, stderr_text, errors, &MODES[mode][:report])
        rescue Minitest::Assertion => e
          raise Minitest::Assertion, "#{label}: #{e.message}"
        end
        @registered.each { |o| sketchup.remove_observer(o) }
        @registered.clear
        restore_host
      end
    end
  end

  # One observer changes the registry during the delivery, which makes the delivery
  # check that the observers after it are still registered. That check must not run an
  # observer's own ==: a raising one would cost the next observer its event.
  def test_a_raising_equality_costs_no_observer_its_event
    TRIGGERS.each do |trigger|
      spare = Object.new
      changer = Observers::Recorder.new(:changer, trigger.event, answer: lambda { |*|
        sketchup.add_observer(spare)
        sketchup.remove_observer(spare)
        nil
      })
      after = Observers::Recorder.new(:after, trigger.event)
      touchy = Observers::Recorder.new(:touchy, trigger.event)
      armed = false
      touchy.define_singleton_method(:==) do |other|
        raise TypeError, "== broke" if armed && other.equal?(after)
        equal?(other)
      end
      register(changer, touchy, after)
      Observers.clear
      armed = true
      reached = pull(trigger)
      armed = false
      assert reached, trigger.event
      called = Observers::LOG.map(&:first).uniq
      assert_equal %i[changer touchy after], called, trigger.event
      assert_equal "", stderr_text, trigger.event
      @registered.each { |o| sketchup.remove_observer(o) }
      @registered.clear
      restore_host
    end
  end

  # --- per-window observers -----------------------------------------------------------

  WINDOW_TRIGGERS = {
    swo_on_window_size: [[Win32::WM_SIZE, 0, HostSim::Input.point(30, 40)]],
    swp_on_window_key_down: [[Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam]],
    swp_on_window_key_extended: [[Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam(repeat: true)]],
    swp_on_window_key_up: [[Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true)]],
    swp_on_window_mouse_enter: [[Win32::WM_MOUSELEAVE, 0, 0], [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2)]],
    swp_on_window_mouse_move: [[Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2)]],
    swp_on_window_mouse_leave: [[Win32::WM_MOUSELEAVE, 0, 0]],
    swp_on_window_lbutton_down: [[Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 4)]],
    swp_on_window_lbutton_up: [[Win32::WM_LBUTTONUP, 0, HostSim::Input.point(3, 4)]],
  }.freeze

  def test_every_window_event_with_every_kind_of_failing_observer
    WINDOW_TRIGGERS.each do |event, messages|
      MODES.each_key do |mode|
        label = "#{event}, #{mode}"
        window = new_window
        errors = []
        assert sketchup.set_window_observer(window, failing_observer(event, mode, errors)), label
        returned = catch(:away) do
          messages.each { |m| deliver(window, *m) }
          :returned
        end
        assert_equal :returned, returned, "#{label}: every message returned"
        assert_equal messages.map(&:first), HostSim.messages(window).map(&:first).last(messages.size), "#{label}: the window got them"
        begin
          instance_exec(event, stderr_text, errors, &MODES[mode][:report])
        rescue Minitest::Assertion => e
          raise Minitest::Assertion, "#{label}: #{e.message}"
        end
        close_observed_windows
      end
    end
  end

  # --- the host's own calls -----------------------------------------------------------

  # An object whose conversion to an Array fails as the block does.
  def failing_list(&block)
    list = Object.new
    list.define_singleton_method(:to_a, &block)
    list
  end

  # The shortcut map is rebuilt from the host's calls when the menu bar goes, inside the
  # main window's procedure.
  def test_failing_host_calls_of_the_shortcut_rebuild
    cases = {
      "get_shortcuts raises" => [{ shortcuts: RuntimeError.new("no shortcuts") }, /\Ano shortcuts\n/],
      "get_shortcuts gives a list that cannot be read" =>
        [{ shortcuts: failing_list { raise "unlisted" } }, /\Aunlisted\n/],
      "get_shortcuts throws" => [{ shortcuts: failing_list { throw :away } }, /\A#{Regexp.escape(NON_LOCAL_EXIT)}\z/],
      "a shortcut that is no String" => [{ shortcuts: [42] }, /\A.+\n/],
      "a shortcut of broken bytes" => [{ shortcuts: ["Ctrl+\xFF\tEdit/Copy".b.force_encoding("UTF-8")] }, /\A.+\n/],
      "LanguageHandler.new raises" => [{ strings: IOError.new("no strings file") }, /\Ano strings file\n/],
      "no string table" => [{ strings: nil }, /\A.+\n/],
      "the reverse lookup raises" => [{ lookup: :key, lookup_error: KeyError.new("lookup broke") }, /\Alookup broke\n/],
    }
    main = host_window(:main_window)
    observer = Observers::Recorder.new(:o, :swo_on_menu_bar_changed)
    register(observer)
    cases.each do |label, (options, report)|
      HostSim.configure(**options)
      Observers.clear
      HostSim.clear_messages(main)
      reached = catch(:away) do
        HostSim.set_menu(main, nil)
        :returned
      end
      assert_equal :returned, reached, label
      assert_includes HostSim.messages(main).map(&:first), Win32::WM_WINDOWPOSCHANGED, "#{label}: the host got the message"
      assert_equal [[:swo_on_menu_bar_changed, [false]]], Observers.events, "#{label}: the event still came"
      assert_match report, stderr_text, label
      HostSim.set_menu(main, HostSim.menu_bar)
      HostSim.configure(**HostSim::Locales.defaults(:english), lookup: :key, lookup_error: nil)
    end
  end

  # The page calls behind the page events: each raising an Exception that is no
  # StandardError, and each throwing.
  module ThrowingPageCalls
    def self.armed
      @armed
    end

    def self.armed=(call)
      @armed = call
    end

    def active_model
      throw :away if ThrowingPageCalls.armed == :active_model
      super
    end
  end
  ::Sketchup.singleton_class.prepend(ThrowingPageCalls)

  module ThrowingPages
    def pages
      throw :away if ThrowingPageCalls.armed == :pages
      super
    end
  end
  HostSim::Model.prepend(ThrowingPages)

  module ThrowingLookup
    def [](index)
      throw :away if ThrowingPageCalls.armed == :[]
      super
    end
  end
  HostSim::Pages.prepend(ThrowingLookup)

  # The host is asked for the pages only when some observer will receive them: with
  # none, or none of this event, its missing model is never met and nothing is reported.
  def test_page_calls_only_for_an_event_that_some_observer_hears
    page_events = TRIGGERS.select { |t| %i[swp_on_page_selected swo_on_page_selected].include?(t.event) }
    HostSim.configure(page_errors: { active_model: RuntimeError.new("no model") })
    [nil, :swo_on_page_selected, :swp_on_page_selected].each do |heard|
      observer = heard && Observers::Recorder.new(:o, heard)
      register(observer) if observer
      page_events.each do |trigger|
        label = "observer of #{heard.inspect}, #{trigger.event}"
        assert_equal true, pull(trigger), label
        reports = stderr_text.scan("no model").size
        assert_equal(trigger.event == heard ? 1 : 0, reports, label)
        restore_host
        stderr_text  # what restoring the selection reported
      end
      sketchup.remove_observer(observer) if observer
    end
  ensure
    HostSim.configure(page_errors: {})
  end

  def test_failing_page_calls_of_the_page_events
    observer = Observers::Recorder.new(:o, :swp_on_page_selected, :swo_on_page_selected, answer: 1)
    register(observer)
    page_events = TRIGGERS.select { |t| %i[swp_on_page_selected swo_on_page_selected].include?(t.event) }
    %i[active_model pages []].each do |call|
      reports = { raise: /\Afatal #{Regexp.escape(call.to_s)}\n/, throw: /\A#{Regexp.escape(NON_LOCAL_EXIT)}\z/ }
      reports.each do |how, report|
        page_events.each do |trigger|
          label = "#{call} #{how}s, #{trigger.event}"
          if how == :raise
            HostSim.configure(page_errors: { call => Exception.new("fatal #{call}") })
          else
            ThrowingPageCalls.armed = call
          end
          Observers.clear
          reached = catch(:away) { pull(trigger) }
          ThrowingPageCalls.armed = nil
          HostSim.configure(page_errors: {})
          assert_equal true, reached, "#{label}: the call returned and the tabs got the message"
          assert_empty Observers.events, "#{label}: no event without its pages"
          assert_match report, stderr_text, label
          restore_host
        end
      end
    end
  ensure
    ThrowingPageCalls.armed = nil
  end

  # Sketchup::Color is called from Ruby's own call of set_background_color: its errors
  # reach the caller, before the window's class is touched.
  def test_failing_host_colours_raise_to_the_caller_and_change_nothing
    window = new_window
    brush = HostSim.class_brush(window)
    throwing = Class.new(Sketchup::Color) do
      def red
        throw :away
      end
    end
    unreadable = Class.new(Sketchup::Color) do
      def green
        raise RangeError, "no green"
      end
    end
    odd = Class.new(Sketchup::Color) do
      def blue
        "blue"
      end
    end
    cases = [
      [unreadable.new(1, 2, 3), RangeError],
      [odd.new(1, 2, 3), TypeError],
    ]
    cases.each do |colour, error|
      assert_raises(error, colour.inspect) { Zyl::Vistrel::Window.set_background_color(window, colour) }
      assert_equal brush, HostSim.class_brush(window), colour.inspect
    end
    reached = catch(:away) do
      Zyl::Vistrel::Window.set_background_color(window, throwing.new(1, 2, 3))
      :returned
    end
    assert_nil reached, "the throw left the call"
    assert_equal brush, HostSim.class_brush(window)
    assert_nil Zyl::Vistrel::Window.set_background_color(window, "red")
    refute_equal brush, HostSim.class_brush(window), "the next call works"
  end
end
