require "test_helper"
require "host"
require "discovery_cases"

HostSim.start(version: "17.3.116", containers: [{ toolbars: 2, visible: false }, 1])
require "zyl_vistrel"

class Discovery17Test < Minitest::Test
  include DiscoveryCases

  def expected
    { view_class: "AfxFrameOrView140u", dock_pane_count: 2, filled: [true, true, false, false],
      localized_captions: [] }
  end
end
