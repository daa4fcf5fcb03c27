require "test_helper"
require "host"

HostSim.start(version: "8.0.16846", palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"
require "main_window_layout_cases"

class MainWindowLayout8Test < Minitest::Test
  include MainWindowLayoutCases
end
