require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: "13.0.1", containers: ToolbarContainerCases::CONTAINERS)
require "zyl_vistrel"

class ToolbarContainers13Test < Minitest::Test
  include ToolbarContainerCases
end
