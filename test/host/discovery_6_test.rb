require "test_helper"
require "host"
require "discovery_cases"

# Control bars of the first generation, an owned palette met before the frame.
HostSim.start(version: "6.4.112", containers: [1, 0, 2, { toolbars: [false] }], status_bar_first: true)
require "zyl_vistrel"

class Discovery6Test < Minitest::Test
  include DiscoveryCases

  def expected
    { view_class: "AfxFrameOrView70u", dock_pane_count: 4, filled: [true, false, true, false],
      localized_captions: DiscoveryCases::CAPTIONS }
  end

  def test_the_palette_leads_to_its_owner
    assert_equal HostSim.windows[:palette], HostSim.enum_top_level.first
    assert_equal HostSim.main_window, HostSim.owner(HostSim.windows[:palette])
  end
end
