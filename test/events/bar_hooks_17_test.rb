require "test_helper"
require "host"
require "bar_hook_cases"

HostSim.start(**BarHookCases.host_options("17.3.116"))
require "zyl_vistrel"

class BarHooks17Test < Minitest::Test
  include BarHookCases
end
