# The toolbar container commands on hosts of generations 12 (containers only shown and
# hidden), 13 and 16 (fitted to their toolbars).
# host-kit-table: 12.0.3 13.0.1 16.1.1
require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: HostSim.table_entry, containers: ToolbarContainerCases::CONTAINERS)
require "zyl_vistrel"

class ToolbarContainersTest < Minitest::Test
  include ToolbarContainerCases
end
