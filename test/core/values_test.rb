require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start
require "zyl_vistrel"

# The shared value rules, run through the simulator's link of the library's code.
class ValuesTest < Minitest::Test
  P = HostSim::Probe
  WINDOW_MESSAGE = "Given handle does not reference a valid window!"
  MENU_MESSAGE = "Given handle does not reference a valid menu!"

  def test_handles_nil_and_zero_are_null_without_a_test
    %i[to_window_handle to_menu_handle to_raw_handle].each do |rule|
      assert_nil P.send(rule, nil), rule
      assert_nil P.send(rule, 0), rule
    end
  end

  def test_handles_that_name_a_window_or_menu_come_back_as_their_value
    window = HostSim.main_window
    menu = HostSim.build_menu([["&Item", 1]])
    assert_equal window, P.to_window_handle(window)
    assert_equal menu, P.to_menu_handle(menu)
    assert_raises_with(TypeError, WINDOW_MESSAGE) { P.to_window_handle(menu) } unless window == menu
    assert_raises_with(TypeError, MENU_MESSAGE) { P.to_menu_handle(window) }
    HostSim.destroy_menu(menu)
    assert_raises_with(TypeError, MENU_MESSAGE) { P.to_menu_handle(menu) }
  end

  def test_handles_that_name_nothing
    [0x7654321, 2**40 + 8].each do |stale|
      assert_raises_with(TypeError, WINDOW_MESSAGE) { P.to_window_handle(stale) }
      assert_raises_with(TypeError, MENU_MESSAGE) { P.to_menu_handle(stale) }
      assert_equal stale, P.to_raw_handle(stale)
    end
  end

  def test_handles_are_unsigned_64_bit
    assert_equal 2**64 - 1, P.to_raw_handle(-1)
    assert_equal 2**63, P.to_raw_handle(2**63)
    assert_raises(RangeError) { P.to_raw_handle(2**64) }
    %w[to_window_handle to_menu_handle to_raw_handle].each do |rule|
      assert_raises(TypeError) { P.send(rule, "12") }
      assert_raises(TypeError) { P.send(rule, :a) }
    end
  end

  def test_integer_rule
    [[5, 5], [-7, -7], [2**31 - 1, 2**31 - 1], [-2**31, -2**31], [65.9, 65], [-1.5, -1]].each do |input, expected|
      assert_equal expected, P.to_int32(input), input.inspect
    end
    assert_raises(RangeError) { P.to_int32(2**31) }
    assert_raises(RangeError) { P.to_int32(-2**31 - 1) }
    assert_raises(TypeError) { P.to_int32(nil) }
    assert_raises(TypeError) { P.to_int32("1") }
  end

  def test_truth_rule
    assert_equal [false, false, true, true, true, true],
                 [nil, false, true, 0, "", []].map { |v| P.to_bool(v) }
  end

  def test_observer_object_test
    passing = [Object.new, Class.new, Module.new, Comparable, Class.new(Object).new]
    failing = [nil, true, false, 1, 2**70, 1.5, :sym, "text", [], {}, -> {}, 1..2, Time.now,
               Struct.new(:a).new(1)]
    passing.each { |v| assert P.observer_object?(v), v.inspect }
    failing.each do |v|
      refute P.observer_object?(v), v.inspect
      assert_raises_with(TypeError, "Expected a class, a module, or a class instance!") do
        P.check_observer_object(v)
      end
    end
  end

  CATALOGUE = {
    expected_0_to_1_arguments: [ArgumentError, "Wrong number of arguments! Expected 0..1 arguments.", 0..1],
    expected_1_to_2_arguments: [ArgumentError, "Wrong number of arguments! Expected 1..2 arguments.", 1..2],
    expected_1_to_3_arguments: [ArgumentError, "Wrong number of arguments! Expected 1..3 arguments.", 1..3],
    expected_2_to_3_arguments: [ArgumentError, "Wrong number of arguments! Expected 2..3 arguments.", 2..3],
    expected_3_to_4_arguments: [ArgumentError, "Wrong number of arguments! Expected 3..4 arguments.", 3..4],
    invalid_window_handle: [TypeError, WINDOW_MESSAGE],
    invalid_menu_handle: [TypeError, MENU_MESSAGE],
    invalid_observer_object: [TypeError, "Expected a class, a module, or a class instance!"],
    container_out_of_range_1_to_8:
      [TypeError, "Argument 1 is out of range! Expected an Integer between 1 and 8, inclusive."],
    container_out_of_range_1_to_6:
      [TypeError, "Argument 1 is out of range! Expected an Integer value between 1 and 6, inclusive."],
  }.freeze

  def test_every_message_of_the_catalogue
    assert_equal CATALOGUE.keys, P.error_names
    CATALOGUE.each do |name, (klass, message)|
      assert_raises_with(klass, message) { P.raise_error(name) }
    end
  end

  def test_argument_counts_outside_the_range_raise_their_message
    CATALOGUE.each do |name, (klass, message, range)|
      next unless range
      range.each { |n| assert P.check_argument_count(n, name) }
      [range.min - 1, range.max + 1, 7].each do |n|
        assert_raises_with(klass, message) { P.check_argument_count(n, name) }
      end
    end
  end
end
