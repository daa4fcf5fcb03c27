# The status and scenes bar commands on hosts of generations 12, 15 and 17.
# host-kit-table: 12.0.1 15.3.331 17.3.116
require "test_helper"
require "host"
require "scenes_and_status_bar_cases"

HostSim.start(**ScenesAndStatusBarCases.host_options(HostSim.table_entry))
require "zyl_vistrel"

class ScenesAndStatusBarsTest < Minitest::Test
  include ScenesAndStatusBarCases
end
