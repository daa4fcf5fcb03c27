require "test_helper"
require "host"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"
require "main_window_layout_cases"

class MainWindowLayout17Test < Minitest::Test
  include MainWindowLayoutCases
end
