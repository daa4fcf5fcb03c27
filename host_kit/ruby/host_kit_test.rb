# The one require of a plug-in's test file: minitest, set up to run its tests when the
# file ends, with the result lines script/test-plugin adds up (host_kit_result.rb), and
# the whole host kit (host_kit.rb).
#
#   # host-kit-table: 12.0.3 15.3.331 17.3.116
#   require "host_kit_test"
#
#   HostSim.start(version: HostSim.table_entry)
#   HostSim.install_plugin
#
#   class MyPluginTest < Minitest::Test
#     ...
#   end
#
# The tests of a file run one after another in its process (no threads of minitest's:
# under Wine a process now and then died as it ended while such a thread was on its way
# out).
require "minitest"
require "host_kit_result"
require "minitest/autorun"
require "host_kit"

Minitest.parallel_executor = Minitest::Parallel::Executor.new(0)

module HostSim
  # Minitest's backtrace filter, with the lines of an installed plug-in's files naming
  # the author's files they were copied from (HostSim.source_path).
  class SourceBacktraceFilter
    # @param inner [#filter] the filter before this one
    def initialize(inner)
      @inner = inner
    end

    # @param backtrace [Array<String>]
    # @return [Array<String>]
    def filter(backtrace)
      @inner.filter(backtrace).map { |line| HostSim.source_path(line) }
    end
  end
end
Minitest.backtrace_filter = HostSim::SourceBacktraceFilter.new(Minitest.backtrace_filter)

module HostSim
  # Assertions on what the host shows, in every Minitest::Test of a plug-in's tests.
  module Assertions
    # Passes when two states of the host ({Screen.state}, {Screen.bars}, any Hash) are
    # the same; its failure names only the keys that differ, each with both values.
    # @example
    #   before = HostSim::Screen.state
    #   ...
    #   assert_same_state before, HostSim::Screen.state, "back as it was"
    # @param expected [Hash]
    # @param actual [Hash] (the host's state now)
    # @param message [String, nil]
    # @return [true]
    def assert_same_state(expected, actual = Screen.state, message = nil)
      differences = Screen.difference(expected, actual)
      lines = differences.map { |key, (was, now)| "  #{key}: expected #{was.inspect}, got #{now.inspect}" }
      assert differences.empty?, [message, "the state differs in #{differences.size} of #{(expected.keys | actual.keys).size} keys:", *lines].compact.join("\n")
    end
  end
end
Minitest::Test.send(:include, HostSim::Assertions)
