require "test_helper"
require "host_kit/host"

HostSim.start(version: "17.0.1", containers: [1, 1, 1, 1])
require "zyl_vistrel"

# Bad arguments raise before any window is touched.
class ToolbarContainerArgumentsTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup
  QUERIES = %i[is_toolbar_container_visible? is_toolbar_container_hidden?
               is_toolbar_container_filled? is_toolbar_container_empty?].freeze

  def windows
    [HostSim.main_window] + HostSim.windows[:containers]
  end

  def assert_untouched(label)
    windows.each { |w| assert_empty HostSim.messages(w), label }
    assert_equal [true] * 4, HostSim.windows[:containers].map { |c| HostSim.visible?(c) }, label
  end

  def setup
    windows.each { |w| HostSim.clear_messages(w) }
  end

  def test_show_toolbar_container_takes_two_or_three_arguments
    [[], [1], [1, false, false, false], [1, false, false, nil, nil]].each do |args|
      assert_raises_with(ArgumentError, "Wrong number of arguments! Expected 2..3 arguments.") do
        S.show_toolbar_container(*args)
      end
      assert_untouched(args.inspect)
    end
  end

  def test_numbers_out_of_range
    [0, 9, -1, 2**31 - 1, -2**31].each do |index|
      %i[is_toolbar_container_visible? is_toolbar_container_hidden?].each do |name|
        assert_raises_with(TypeError, "Argument 1 is out of range! Expected an Integer between 1 and 8, inclusive.") do
          S.send(name, index)
        end
      end
    end
    [0, 7, 8, 9, -1, 2**31 - 1].each do |index|
      %i[is_toolbar_container_filled? is_toolbar_container_empty?].each do |name|
        assert_raises_with(TypeError, "Argument 1 is out of range! Expected an Integer value between 1 and 6, inclusive.") do
          S.send(name, index)
        end
      end
    end
    assert_untouched("out of range")
  end

  # Ruby's own conversion errors, for the command and each query.
  def test_an_index_that_is_no_32_bit_integer
    [[nil, TypeError], ["1", TypeError], [:one, TypeError], [[1], TypeError], [Object.new, TypeError],
     [2**31, RangeError], [-2**31 - 1, RangeError], [2**64, RangeError]].each do |index, error|
      assert_raises(error, index.inspect) { S.show_toolbar_container(index, false) }
      assert_raises(error, index.inspect) { S.show_toolbar_container(index, false, false) }
      QUERIES.each { |name| assert_raises(error, "#{name} #{index.inspect}") { S.send(name, index) } }
      assert_untouched(index.inspect)
    end
  end
end
