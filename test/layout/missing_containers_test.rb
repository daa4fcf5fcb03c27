# The toolbar container commands on hosts of generations 12 and 16 with fewer than four
# containers, one of them destroyed after start-up.
# host-kit-table: 12.0.3 16.1.1
require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: HostSim.table_entry, containers: MissingContainerCases::CONTAINERS)
require "zyl_vistrel"
HostSim.destroy_window(HostSim.windows[:containers][1])

class MissingContainersTest < Minitest::Test
  include MissingContainerCases
end
