require "test_helper"
require "host"

HostSim.start(version: "17.3.116", palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"
require "main_window_layout_cases"

class MainWindowLayout17Test < Minitest::Test
  include MainWindowLayoutCases
end
