require "test_helper"
require "host"
require "scenes_and_status_bar_cases"

HostSim.start(**ScenesAndStatusBarCases.host_options("17.3.116"))
require "zyl_vistrel"

class ScenesAndStatusBars17Test < Minitest::Test
  include ScenesAndStatusBarCases
end
