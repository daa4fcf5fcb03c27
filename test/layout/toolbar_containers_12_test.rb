require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: "12.0.3", containers: ToolbarContainerCases::CONTAINERS)
require "zyl_vistrel"

class ToolbarContainers12Test < Minitest::Test
  include ToolbarContainerCases
end
