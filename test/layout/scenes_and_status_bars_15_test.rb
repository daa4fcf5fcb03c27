require "test_helper"
require "host"
require "scenes_and_status_bar_cases"

HostSim.start(**ScenesAndStatusBarCases.host_options("15.3.331"))
require "zyl_vistrel"

class ScenesAndStatusBars15Test < Minitest::Test
  include ScenesAndStatusBarCases
end
