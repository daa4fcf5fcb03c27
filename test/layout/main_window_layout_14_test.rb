require "test_helper"
require "host"

HostSim.start(version: "14.1.1282", palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"
require "main_window_layout_cases"

class MainWindowLayout14Test < Minitest::Test
  include MainWindowLayoutCases
end
