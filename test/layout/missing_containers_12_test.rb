require "test_helper"
require "host"
require "toolbar_container_cases"

HostSim.start(version: "12.0.3", containers: MissingContainerCases::CONTAINERS)
require "zyl_vistrel"
HostSim.destroy_window(HostSim.windows[:containers][1])

class MissingContainers12Test < Minitest::Test
  include MissingContainerCases
end
