# Loaded first by every test file: minitest with the runner's result line.
require "minitest"
require "stringio"

# The result lines are the host kit's (host_kit/ruby/host_kit_result.rb); by its path,
# for the files under test/build/, which run with the Linux Ruby.
require_relative "../../host_kit/ruby/host_kit_result"

require "minitest/autorun"

# Each file runs in a process of its own, its tests one after another (the files run
# side by side). Minitest's executor for parallel tests would start a worker thread per
# processor in every process, all ending as the process ends; under load Wine now and
# then dies (SIGSEGV) when it terminates the process while such a thread is still on its
# way out.
Minitest.parallel_executor = Minitest::Parallel::Executor.new(0)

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

# For tests of what the library reports: each test's $stderr is a StringIO of its own,
# and the real one is back once the test's teardown has run.
module CapturedStderr
  def before_setup
    super
    @real_stderr = $stderr
    $stderr = StringIO.new
  end

  def after_teardown
    $stderr = @real_stderr
    super
  end
end
require "collector"
