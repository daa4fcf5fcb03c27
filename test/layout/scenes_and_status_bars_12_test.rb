require "test_helper"
require "host"
require "scenes_and_status_bar_cases"

HostSim.start(**ScenesAndStatusBarCases.host_options("12.0.1"))
require "zyl_vistrel"

class ScenesAndStatusBars12Test < Minitest::Test
  include ScenesAndStatusBarCases
end
