# Loaded first by every test file: minitest with the runner's result line.
require "minitest"

module Minitest
  # Prints one machine-readable line for script/test to add up.
  class ZvResultReporter < AbstractReporter
    def initialize
      super
      @passed = @failed = @skipped = 0
    end

    def record(result)
      if result.skipped? then @skipped += 1
      elsif result.passed? then @passed += 1
      else @failed += 1
      end
    end

    def report
      $stdout.puts "ZV-RESULT passed=#{@passed} failed=#{@failed} skipped=#{@skipped}"
      $stdout.flush
      ZvResultReporter.failed = @failed
    end

    class << self
      attr_accessor :failed
    end
  end

  def self.plugin_zv_result_init(_options)
    reporter << ZvResultReporter.new
  end
  extensions << "zv_result"
end

require "minitest/autorun"

# Once the results are out (the last after_run: this one was registered first), the
# process ends at once, without Ruby's teardown of its VM or the system's ordinary exit
# (see HostSim.end_process); the results are written and flushed by then.
Minitest.after_run do
  $stdout.flush
  $stderr.flush
  failed = Minitest::ZvResultReporter.failed
  unless failed.nil?
    status = failed.zero? ? 0 : 1
    HostSim.end_process(status) if defined?(HostSim) && HostSim.respond_to?(:end_process)
    Process.exit!(status)
  end
end

module ZvAssertions
  # Asserts the block raises exactly `klass` with exactly `message`.
  def assert_raises_with(klass, message, &block)
    error = assert_raises(Exception, &block)
    assert_instance_of klass, error, "raised #{error.class}: #{error.message}"
    assert_equal message, error.message
    error
  end
end
Minitest::Test.include(ZvAssertions)
require "collector"
