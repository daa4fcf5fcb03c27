require "test_helper"
require "host"
require "bar_hook_cases"

HostSim.start(**BarHookCases.host_options("15.3.331"))
require "zyl_vistrel"

class BarHooks15Test < Minitest::Test
  include BarHookCases
end
