require "test_helper"
require "host"
require "discovery_cases"

HostSim.start(version: "16.1.2", containers: [0, 0, 0, 0], locale: :german)
require "zyl_vistrel"

class Discovery16Test < Minitest::Test
  include DiscoveryCases

  def expected
    { view_class: "AfxFrameOrView100u", dock_pane_count: 4, filled: [false] * 4, localized_captions: [] }
  end
end
