require "test_helper"
require "host"
require "discovery_cases"

# The scenes bar comes before the plain status bar here.
HostSim.start(version: "8.0.5", status_bar_first: false, pages: %w[Front Top])
require "zyl_vistrel"

class Discovery8Test < Minitest::Test
  include DiscoveryCases

  def expected
    { view_class: "AfxFrameOrView80u", dock_pane_count: 4, filled: [true, false, true, false],
      localized_captions: DiscoveryCases::CAPTIONS }
  end
end
