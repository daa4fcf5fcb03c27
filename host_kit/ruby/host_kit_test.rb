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
