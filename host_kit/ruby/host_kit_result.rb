# The result lines of a test process, which the runners (script/test-plugin,
# script/test) add up: minitest prints, after its own report, a line for each skipped
# test with its reason and one line with the counts,
#
#   ZV-SKIP ExampleTest#test_two_monitors: no second monitor here
#   ZV-RESULT passed=12 failed=0 skipped=1
#
# Loaded by host_kit_test.rb; a test file that sets up minitest itself requires this
# after `require "minitest"`.
require "minitest"

module Minitest
  # Prints the lines the runners add up: one per skipped test with its reason
  # ("ZV-SKIP Class#test: reason"), then the counts ("ZV-RESULT passed=N failed=N
  # skipped=N"). An error counts as failed.
  class ZvResultReporter < AbstractReporter
    def initialize
      super
      @passed = @failed = @skipped = 0
      @skips = []
    end

    # Counts one test's result.
    # @param result [Minitest::Result]
    # @return [void]
    def record(result)
      if result.skipped?
        @skipped += 1
        @skips << "ZV-SKIP #{result.class_name}##{result.name}: #{result.failure.message}"
      elsif result.passed? then @passed += 1
      else @failed += 1
      end
    end

    # Prints the lines, once every test ran.
    # @return [void]
    def report
      @skips.each { |line| $stdout.puts line }
      $stdout.puts "ZV-RESULT passed=#{@passed} failed=#{@failed} skipped=#{@skipped}"
      $stdout.flush
    end
  end

  # Minitest's plug-in hook: adds the reporter.
  # @param _options [Hash]
  # @return [void]
  def self.plugin_zv_result_init(_options)
    reporter << ZvResultReporter.new
  end
  extensions << "zv_result" unless extensions.include?("zv_result")
end
