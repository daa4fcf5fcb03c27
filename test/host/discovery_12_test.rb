require "test_helper"
require "host"
require "discovery_cases"

# Five control bars: the fifth is neither recorded nor counted.
HostSim.start(version: "12.0.1", containers: [1, 1, 0, 0, 1], locale: :german)
require "zyl_vistrel"

class Discovery12Test < Minitest::Test
  include DiscoveryCases

  def expected
    { view_class: "AfxFrameOrView100u", dock_pane_count: 4, filled: [true, true, false, false],
      localized_captions: DiscoveryCases::CAPTIONS.map { |c| HostSim.config[:strings].fetch(c, c) } }
  end

  def test_the_captions_are_translated
    refute_equal DiscoveryCases::CAPTIONS, found[:localized_dialog_captions]
  end
end
