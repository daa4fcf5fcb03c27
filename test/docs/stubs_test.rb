require "test_helper"
require "host_kit/host"
require "event_table"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# The reference stubs in docs/, loaded into an anonymous module so that their
# Zyl::Vistrel stands beside the library's instead of replacing it.
module DocStubs
  ROOT = File.expand_path("../..", __dir__)
  FILES = Dir[File.join(ROOT, "docs", "**", "*.rb")].sort
  SUBMODULES = %i[Menu Window Keyboard Cursor Sketchup].freeze

  def self.functions(mod)
    mod.singleton_methods(false).map(&:to_s).sort
  end

  def self.library_modules
    submodules = Zyl::Vistrel.constants.sort.map { |c| [c.to_s, Zyl::Vistrel.const_get(c)] }
    [["Vistrel", Zyl::Vistrel]] + submodules
  end

  def self.library_functions
    library_modules.flat_map { |name, mod| functions(mod).map { |f| [name, mod, f] } }
  end

  # Every function of the library with where Ruby says it is defined (nowhere for the
  # DLL's own functions).
  def self.library_snapshot
    library_functions.map { |name, mod, f| [name, f, mod.method(f).source_location] }
  end

  TOP_LEVEL_BEFORE = Object.constants.sort
  LIBRARY_BEFORE = library_snapshot

  WRAPPER = Module.new
  FILES.each { |file| WRAPPER.module_eval(File.read(file, encoding: "UTF-8"), file) }
  TOP_LEVEL_AFTER = Object.constants.sort

  def self.stub_module(name)
    vistrel = WRAPPER::Zyl::Vistrel
    name == "Vistrel" ? vistrel : vistrel.const_get(name, false)
  end
end

class StubsTest < Minitest::Test
  # The observer protocol: every event method with the names of its arguments, from the
  # library's event table.
  EVENT_ARGUMENTS = EventTable.arguments.freeze

  def stub_functions
    DocStubs.library_modules.map(&:first).flat_map do |name|
      mod = DocStubs.stub_module(name)
      DocStubs.functions(mod).map { |f| [name, mod, f] }
    end
  end

  # [minimum, maximum] argument count of a stub function's parameters.
  def stub_range(mod, function)
    kinds = mod.method(function).parameters.map(&:first)
    assert_empty kinds - %i[req opt], "#{function} takes only required and optional arguments"
    [kinds.count(:req), kinds.size]
  end

  # [minimum, maximum] argument count that a variable-count function of the library
  # accepts: the count check comes before anything else, so a call with too many
  # arguments only raises the count error, which names the range.
  def library_range(mod, function)
    error = assert_raises(ArgumentError) { mod.public_send(function, *Array.new(20)) }
    range = error.message[/\AWrong number of arguments! Expected (\d+)\.\.(\d+) arguments\.\z/]
    assert range, "#{function}: #{error.message}"
    [Regexp.last_match(1).to_i, Regexp.last_match(2).to_i]
  end

  def documented_events(example_class)
    example_class.public_instance_methods(false).map(&:to_s).grep(/\Asw[op]_/).sort
  end

  def test_the_stubs_define_the_librarys_modules_and_the_example_observers
    assert_equal %i[ExampleObserver ExampleWindowObserver Zyl], DocStubs::WRAPPER.constants.sort
    assert_equal %i[Vistrel], DocStubs::WRAPPER::Zyl.constants
    assert_equal DocStubs::SUBMODULES.sort, Zyl::Vistrel.constants.sort
    assert_equal Zyl::Vistrel.constants.sort, DocStubs::WRAPPER::Zyl::Vistrel.constants.sort
    DocStubs::SUBMODULES.each do |name|
      assert_instance_of Module, DocStubs.stub_module(name.to_s), name
    end
  end

  def test_each_module_documents_exactly_the_librarys_functions
    differences = DocStubs.library_modules.map do |name, mod|
      documented = DocStubs.functions(DocStubs.stub_module(name))
      built = DocStubs.functions(mod)
      [name, { "documented, not in the library" => documented - built,
                "in the library, not documented" => built - documented }]
    end
    differences.reject! { |_, sides| sides.values.all?(&:empty?) }
    assert_empty differences.to_h, "stubs against the built library"
  end

  def test_fixed_arities_and_variable_argument_counts_match_the_library
    DocStubs.library_functions.each do |name, mod, function|
      stub = DocStubs.stub_module(name)
      next unless stub.singleton_methods(false).include?(function.to_sym)
      label = "#{name}.#{function}"
      assert stub.private_method_defined?(function), "#{label} is a module function"
      arity = mod.method(function).arity
      if arity >= 0
        assert_equal arity, stub.method(function).arity, label
      else
        assert_equal(-1, arity, label)
        assert_equal library_range(mod, function), stub_range(stub, function), label
      end
    end
  end

  def test_stub_functions_do_nothing
    stub_functions.each do |name, mod, function|
      minimum = stub_range(mod, function).first
      assert_nil mod.public_send(function, *Array.new(minimum)), "#{name}.#{function}"
    end
  end

  def test_loading_the_stubs_left_the_library_and_the_top_level_alone
    assert_equal DocStubs::TOP_LEVEL_BEFORE, DocStubs::TOP_LEVEL_AFTER
    now = DocStubs.library_snapshot
    assert_equal DocStubs::LIBRARY_BEFORE, now
    now.each { |name, f, location| assert_nil location, "#{name}.#{f} is the library's own" }
  end

  def test_a_stub_file_refuses_to_load_at_top_level
    before = Object.constants.sort
    DocStubs::FILES.each do |file|
      error = assert_raises(LoadError, file) { load file }
      assert_match(/reference stubs; require "zyl_vistrel"/, error.message)
    end
    assert_equal before, Object.constants.sort
    assert_equal DocStubs::LIBRARY_BEFORE, DocStubs.library_snapshot
  end

  def test_the_observer_protocol_names_every_event_the_library_knows
    library = EventTable::ROWS.map(&:method).sort
    refute_empty library
    assert_equal library.uniq, library, "one row per method"
    observer = documented_events(DocStubs::WRAPPER::ExampleObserver)
    window_observer = documented_events(DocStubs::WRAPPER::ExampleWindowObserver)
    assert_equal library, (observer | window_observer).sort
    assert_equal EventTable.methods_for(:window, :any).sort, window_observer
    assert_equal EventTable.methods_for(:registered, :any).sort, observer
  end

  def test_each_event_method_takes_its_arguments
    examples = [DocStubs::WRAPPER::ExampleObserver, DocStubs::WRAPPER::ExampleWindowObserver]
    examples.each do |example|
      documented_events(example).each do |event|
        parameters = example.instance_method(event).parameters
        expected = EVENT_ARGUMENTS.fetch(event).map { |a| [:req, a] }
        assert_equal expected, parameters, "#{example}##{event}"
        assert_nil example.new.public_send(event, *Array.new(parameters.size)), event
      end
    end
  end
end
