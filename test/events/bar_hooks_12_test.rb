require "test_helper"
require "host"
require "bar_hook_cases"

HostSim.start(**BarHookCases.host_options("12.0.1"))
require "zyl_vistrel"

class BarHooks12Test < Minitest::Test
  include BarHookCases
end
