require "test_helper"
require "host"
require "discovery_cases"

# A scenes bar without tabs; a string table without "Fog".
HostSim.start(version: "15.3.331", locale: :german, scenes_tabs: false, strings_without: ["Fog"],
              containers: [{ toolbars: [false, true] }, { toolbars: 1, visible: false }])
require "zyl_vistrel"

class Discovery15Test < Minitest::Test
  include DiscoveryCases

  def expected
    strings = HostSim.config[:strings]
    { view_class: "AfxFrameOrView100u", dock_pane_count: 2, filled: [true, true, false, false],
      localized_captions: DiscoveryCases::CAPTIONS.map { |c| strings.fetch(c, c) } }
  end

  def test_a_missing_translation_keeps_the_english_caption
    assert_equal "Fog", found[:localized_dialog_captions][9]
    assert_nil found[:scenes_tabs]
    refute_nil found[:scenes_bar]
  end
end
