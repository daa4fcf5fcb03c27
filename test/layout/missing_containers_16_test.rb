require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: "16.1.1", containers: MissingContainerCases::CONTAINERS)
require "zyl_vistrel"
HostSim.destroy_window(HostSim.windows[:containers][1])

class MissingContainers16Test < Minitest::Test
  include MissingContainerCases
end
