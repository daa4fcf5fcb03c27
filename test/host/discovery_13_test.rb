require "test_helper"
require "host"
require "discovery_cases"

# Ten dock panes: four containers, four extra panes, all ten counted.
HostSim.start(version: "13.0.1", containers: [1, 0, 1, 1, 0, 1, 0, 0, 1, 1], pages: %w[A B C])
require "zyl_vistrel"

class Discovery13Test < Minitest::Test
  include DiscoveryCases

  def expected
    { view_class: "AfxFrameOrView100u", dock_pane_count: 10, extra_dock_panes: 4,
      filled: [true, false, true, true], localized_captions: DiscoveryCases::CAPTIONS }
  end
end
