# The collector runs of script/test: the same tests once more with the garbage collector
# moving and collecting objects where the library must cope with it. A test process
# gets its run from ZV_GC_MODE (set by script/test):
#
# - "compact": each Sketchup.add_observer and set_window_observer that takes an object
#   is followed by a compaction, made at the next call into the library or the
#   simulator that no other such call encloses (inside one, observers run in a window
#   procedure, where Ruby cannot compact safely), and each such HostSim.pump that waits
#   is preceded by one (a deferred event or a timer is armed before the pump and fires
#   inside it); one more runs once every file is loaded, before the first test, so that
#   what the library keeps from its loading (the host's classes, its arrays) has been
#   through a compaction before any test uses it. A compaction moves every object it
#   can (see `compact`); the library's copies of observers, records and classes must
#   then still name the objects, wherever they are.
# - "stress": the tests of STRESSED run their bodies with GC.stress, a full collection
#   at every allocation, also inside every event the library delivers.
#
# Without ZV_GC_MODE nothing here changes anything. The process's figures go to stdout
# as one "ZV-COLLECTOR" line for script/test to add up.
require "minitest"

module Collector
  MODE = ENV["ZV_GC_MODE"].to_s

  # Short tests that go through every place where the library holds or hands over a
  # Ruby value: the registry and its snapshots, observer errors and swo_error, non-local
  # exits, the window observer records (also ending and handing over an observation
  # inside an event), deferred container events, the host's page calls, the shortcut
  # map's host dictionary and its errors, the replay timer, events raised inside a
  # command, and the host's colour class. By file, then test; a file with a host table
  # (host_kit/ruby/host_kit/host_table.rb) is named with the one entry to stress, FILE@ENTRY.
  STRESSED = {
    "test/events/dispatch_test.rb" => %w[
      test_consuming_needs_the_integer_one_and_does_not_stop_delivery
      test_an_observer_error_goes_to_its_swo_error
      test_an_error_in_swo_error_goes_to_stderr
      test_errors_of_respond_to_and_equality_are_contained
      test_each_observer_gets_its_own_copy_of_string_arguments
      test_removing_and_adding_during_an_event
    ],
    "test/events/non_local_exit_test.rb" => %w[
      test_a_throw_is_stopped_at_the_window_procedure
      test_a_break_from_a_block_is_stopped_at_the_window_procedure
    ],
    "test/events/window_observer_events_test.rb" => %w[
      test_each_message_raises_its_event_with_its_arguments
      test_an_observer_may_end_its_own_observation_inside_an_event
      test_an_observer_may_hand_its_window_to_another_inside_an_event
      test_an_exception_goes_to_swo_error_or_to_stderr
    ],
    "test/events/window_observer_test.rb" => %w[
      test_set_hooks_the_window_and_only_its_observer_hears_it
      test_unset_under_someone_elses_subclass_leaves_the_hook_inactive_and_set_reuses_it
    ],
    "test/events/bar_hooks_test.rb@17.3.116" => %w[
      test_a_selection_by_message_is_reported_before_it_is_made
      test_a_raising_page_call_is_reported_and_the_message_goes_on
      test_container_visibility_is_reported_after_the_delay
    ],
    "test/events/shortcut_replay_test.rb" => %w[
      test_ctrl_held_and_c_released_sends_copy_once_a_little_later
    ],
    "test/events/main_window_hook_test.rb" => %w[
      test_menu_bar_removed_and_restored
      test_a_failing_rebuild_is_reported_and_the_host_still_gets_its_messages
    ],
    "test/layout/full_screen_test.rb" => %w[
      test_a_second_entry_saves_nothing_and_only_positions_again
    ],
    "test/utilities/window_test.rb" => %w[
      test_set_background_color_takes_every_form_of_the_host_colour
      test_set_background_color_raises_the_hosts_error_and_changes_nothing
    ],
  }.freeze

  # The files of the compact run: those that register observers, hook windows or arm
  # timers. Not two_monitors (a session in a process of its own), nor reentrant_commands
  # (some 750 registrations, each followed by a whole compaction: 65 s on 2.7, over the
  # time limit on 3.3, whose compactions slow down as the heap grows).
  COMPACTED = %r{\Atest/(events/.*|layout/.*|core/timers|core/compaction|utilities/window)_test\.rb\z}.freeze
  NOT_COMPACTED = %r{\Atest/(layout/two_monitors|events/reentrant_commands)_test\.rb\z}.freeze

  # The names the collector run RUN ("compact", "stress") takes of FILES (paths from the
  # checkout's root): FILE, or FILE@ENTRY for one entry of its host table alone.
  # script/test asks it with the Linux Ruby.
  def self.run_files(run, *files)
    case run
    when "compact" then files.grep(COMPACTED).grep_v(NOT_COMPACTED)
    when "stress" then STRESSED.keys.select { |name| files.include?(name.split("@", 2).first) }
    else raise ArgumentError, "unknown collector run '#{run}' (known: compact, stress, none)"
    end
  end

  # Full collections after a compaction to give back the pages added for the move: a
  # collection frees only a few empty pages, and without them the heap would grow with
  # every compaction.
  SHRINKING_COLLECTIONS = 4

  @compactions = 0
  @objects_moved = 0
  @registered = Hash.new(0)  # by kind: :observer (add_observer), :window_observer
  @moved = Hash.new(0)       # the registered objects that the next compaction moved
  @pending = nil             # [[kind, object id, address], ...] awaiting their compaction
  @call_depth = 0            # calls into the library or the simulator under way
  @stressed_tests = 0
  @stressed_collections = 0

  class << self
    def compacting?
      MODE == "compact"
    end

    def stressing?
      MODE == "stress"
    end

    # Moves every object that can move: toward the empty pages of a heap grown for it,
    # so also the objects made lately, which plain GC.compact mostly leaves where they
    # are. Checks that no reference the collector knows of still names an old place;
    # the library's own copies are checked by using them.
    def compact
      pages = GC.stat(:heap_allocated_pages)
      result = GC.verify_compaction_references(toward: :empty, growth => true)
      @compactions += 1
      @objects_moved += result[:moved].values.sum if result.is_a?(Hash) && result[:moved]
      SHRINKING_COLLECTIONS.times do
        break if GC.stat(:heap_allocated_pages) <= pages
        GC.start
      end
      count_moves
    end

    # Ruby 3.2 named it expand_heap, which adds just the room every object needs to
    # move; before, double_heap doubles the heap for the move (3.3 still takes it, with
    # a warning). 2.7's is a C function that takes double_heap without naming it.
    def growth
      @growth ||= GC.method(:verify_compaction_references).parameters.map(&:last)
                    .include?(:expand_heap) ? :expand_heap : :double_heap
    end

    # A registration that took the object: the next call into the library or the
    # simulator compacts first. Not at once: the frames of the registration still
    # name the object then, and Ruby pins what its stack names. The object is known
    # by its id until then, not held: a WeakRef would keep 2.7 and 3.1 from moving it
    # (their weak maps put a finalizer on it).
    def registered(kind, object)
      address = address(object)
      return unless address
      (@pending ||= []) << [kind, Kernel.instance_method(:object_id).bind(object).call, address]
      @registered[kind] += 1
    end

    # Not inside a call into the library or the simulator: an observer's method runs
    # inside a window procedure there, and Ruby cannot compact safely inside one (see
    # docs/MAINTAINING.md, Reliability). The compaction waits for the next call from
    # outside.
    def compact_if_pending
      compact if @pending && outside_calls?
    end

    def outside_calls?
      @call_depth.zero?
    end

    def inside_call
      @call_depth += 1
      yield
    ensure
      @call_depth -= 1
    end

    def count_moves
      (@pending || []).each do |kind, id, address|
        object = begin
          ObjectSpace._id2ref(id)
        rescue RangeError
          next  # collected meanwhile
        end
        @moved[kind] += 1 if address(object) != address
      end
      @pending = nil
    end

    # Where an object is: Kernel#to_s names its address, whatever the class says.
    def address(object)
      return nil if [NilClass, TrueClass, FalseClass, Integer, Float, Symbol].any? { |c| c === object }
      Kernel.instance_method(:to_s).bind(object).call[/0x\h+/]
    rescue StandardError
      nil
    end

    # The tests of STRESSED for this run of the file: for a file with a host table, for
    # the entry it runs (HostSim.table_entry).
    def stressed_tests(file)
      path = file.tr("\\", "/")
      STRESSED.each do |key, tests|
        name, entry = key.split("@", 2)
        next unless path.end_with?("/#{name}")
        return tests if entry.nil? || entry == HostSim.table_entry(file)
      end
      []
    end

    # GC.stress alone: a collection that also compacts (GC.auto_compact) would do so
    # inside the window procedures, and there Ruby cannot work its compaction's read
    # barrier (see docs/MAINTAINING.md, Reliability).
    def start_stress
      @stressed_tests += 1
      @stress_start = GC.count
      GC.stress = true
    end

    def stop_stress
      GC.stress = false
      return unless @stress_start
      @stressed_collections += GC.count - @stress_start
      @stress_start = nil
    end

    def figures
      if compacting?
        "compactions=#{@compactions} objects_moved=#{@objects_moved} " \
          "observers=#{@registered[:observer]} observers_moved=#{@moved[:observer]} " \
          "window_observers=#{@registered[:window_observer]} " \
          "window_observers_moved=#{@moved[:window_observer]}"
      else
        "stressed_tests=#{@stressed_tests} collections=#{@stressed_collections}"
      end
    end

    # Installs the run's wrappers once every file is loaded (the library with them).
    def install
      if compacting?
        raise "this Ruby cannot compact" unless GC.respond_to?(:verify_compaction_references)
        if defined?(Zyl::Vistrel)
          modules = [Zyl::Vistrel] + Zyl::Vistrel.constants.map { |c| Zyl::Vistrel.const_get(c) }
          modules.grep(Module).each { |m| compact_before_calls(m) }
        end
        compact_before_calls(HostSim) if defined?(HostSim)
        Zyl::Vistrel::Sketchup.singleton_class.prepend(CompactingRegistry) if defined?(Zyl::Vistrel::Sketchup)
        HostSim.singleton_class.prepend(CompactingPump) if defined?(HostSim) && HostSim.respond_to?(:pump)
        compact
      elsif stressing?
        check_stressed_tests
        Minitest::Test.singleton_class.prepend(StressedSelection)
        Minitest::Test.prepend(StressedBody)
      end
    end

    # A test of STRESSED that the file does not have (renamed, say) would silently not
    # run.
    def check_stressed_tests
      present = Minitest::Runnable.runnables.flat_map(&:runnable_methods)
      missing = stressed_tests($PROGRAM_NAME) - present
      raise "no such tests for the stress run: #{missing.join(', ')}" unless missing.empty?
    end

    # Every native function of the module first makes the compaction a registration
    # left pending. (The simulator's Ruby methods call its native ones.)
    def compact_before_calls(mod)
      wrapper = Module.new
      mod.singleton_methods(false).each do |name|
        next unless mod.method(name).source_location.nil?
        wrapper.send(:define_method, name) do |*args, &block|
          Collector.compact_if_pending
          Collector.inside_call { super(*args, &block) }
        end
      end
      mod.singleton_class.prepend(wrapper)
    end
  end

  # The registrations: a compaction follows before the next call into the library or
  # the simulator. The arities stay the library's.
  module CompactingRegistry
    def add_observer(observer)
      Collector.compact_if_pending
      added = super
      Collector.registered(:observer, observer) if added == true
      added
    end

    def set_window_observer(handle, observer)
      Collector.compact_if_pending
      set = super
      Collector.registered(:window_observer, observer) if set == true
      set
    end
  end

  # A deferred event or a timer is armed before a pump and fires inside it. pump(0)
  # only hands on what is already due: a test that calls it means no time to pass, and
  # a compaction would let its timers fall due.
  module CompactingPump
    def pump(milliseconds)
      Collector.compact if milliseconds.to_i > 0 && Collector.outside_calls?
      super
    end
  end

  # Runs only the file's tests named in STRESSED.
  module StressedSelection
    def runnable_methods
      super & Collector.stressed_tests($PROGRAM_NAME)
    end
  end

  # GC.stress over the test's body; its setup and teardown run as usual.
  module StressedBody
    def after_setup
      super
      Collector.start_stress
    end

    def before_teardown
      Collector.stop_stress
      super
    end
  end

  class Reporter < Minitest::AbstractReporter
    def report
      $stdout.puts "ZV-COLLECTOR mode=#{MODE} #{Collector.figures}"
      $stdout.flush
    end
  end
end

module Minitest
  def self.plugin_zv_collector_init(_options)
    return unless Collector.compacting? || Collector.stressing?
    Collector.install
    reporter << Collector::Reporter.new
  end
  extensions << "zv_collector"
end
