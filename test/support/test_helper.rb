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
# process ends without Ruby's teardown of its VM; the results are written and flushed by
# then.
Minitest.after_run do
  # The windows still left are destroyed now, while the simulator, the library and Ruby
  # are whole: the system would otherwise send them their last messages at process exit,
  # after the libraries' own teardown.
  if defined?(HostSim) && HostSim.respond_to?(:enum_all_top_level)
    HostSim.enum_all_top_level.select { |w| HostSim.window_process_id(w) == Process.pid }
           .each { |w| HostSim.destroy_window(w) if HostSim.window?(w) }
  end
  $stdout.flush
  $stderr.flush
  failed = Minitest::ZvResultReporter.failed
  Process.exit!(failed.zero? ? 0 : 1) unless failed.nil?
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
