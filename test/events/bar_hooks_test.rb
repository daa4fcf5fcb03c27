# The bar hooks on hosts of generations 12, 15 and 17.
# host-kit-table: 12.0.1 15.3.331 17.3.116
require "test_helper"
require "host"
require "bar_hook_cases"

HostSim.start(**BarHookCases.host_options(HostSim.table_entry))
require "zyl_vistrel"

class BarHooksTest < Minitest::Test
  include BarHookCases
end
