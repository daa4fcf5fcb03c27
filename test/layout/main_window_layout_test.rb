# The main window's layout commands on hosts of generations 8, 14 and 17.
# host-kit-table: 8.0.16846 14.1.1282 17.3.116
require "test_helper"
require "host"

HostSim.start(version: HostSim.table_entry, palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"
require "main_window_layout_cases"

class MainWindowLayoutTest < Minitest::Test
  include MainWindowLayoutCases
end
