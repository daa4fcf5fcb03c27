require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: "16.1.1", containers: ToolbarContainerCases::CONTAINERS)
require "zyl_vistrel"

class ToolbarContainers16Test < Minitest::Test
  include ToolbarContainerCases
end
