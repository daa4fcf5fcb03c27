# What start-up records of the host's windows, on hosts of seven generations, each
# with windows of its own (DISCOVERY_HOSTS).
# host-kit-table: 6.4.112 8.0.5 12.0.1 13.0.1 15.3.331 16.1.2 17.3.116
require "test_helper"
require "host"
require "discovery_cases"

# Each entry's host: how it starts (start), what start-up finds there (expected, and
# captions: DiscoveryCases::CAPTIONS :translated into the host's language, :english,
# or :none at all), and the checks of its own (the flags that name them below).
DISCOVERY_HOSTS = {
  # Control bars of the first generation, an owned palette met before the frame.
  "6.4.112" => {
    start: { containers: [1, 0, 2, { toolbars: [false] }], status_bar_first: true },
    expected: { view_class: "AfxFrameOrView70u", dock_pane_count: 4, filled: [true, false, true, false] },
    captions: :english, palette_first: true,
  },
  # The scenes bar comes before the plain status bar here.
  "8.0.5" => {
    start: { status_bar_first: false, pages: %w[Front Top] },
    expected: { view_class: "AfxFrameOrView80u", dock_pane_count: 4, filled: [true, false, true, false] },
    captions: :english,
  },
  # Five control bars: the fifth is neither recorded nor counted.
  "12.0.1" => {
    start: { containers: [1, 1, 0, 0, 1], locale: :german },
    expected: { view_class: "AfxFrameOrView100u", dock_pane_count: 4, filled: [true, true, false, false] },
    captions: :translated, translated_captions: true,
  },
  # Ten dock panes: four containers, four extra panes, all ten counted.
  "13.0.1" => {
    start: { containers: [1, 0, 1, 1, 0, 1, 0, 0, 1, 1], pages: %w[A B C] },
    expected: { view_class: "AfxFrameOrView100u", dock_pane_count: 10, extra_dock_panes: 4,
                filled: [true, false, true, true] },
    captions: :english,
  },
  # A scenes bar without tabs; a string table without "Fog".
  "15.3.331" => {
    start: { locale: :german, scenes_tabs: false, strings_without: ["Fog"],
             containers: [{ toolbars: [false, true] }, { toolbars: 1, visible: false }] },
    expected: { view_class: "AfxFrameOrView100u", dock_pane_count: 2, filled: [true, true, false, false] },
    captions: :translated, untranslated_fog: true,
  },
  "16.1.2" => {
    start: { containers: [0, 0, 0, 0], locale: :german },
    expected: { view_class: "AfxFrameOrView100u", dock_pane_count: 4, filled: [false] * 4 },
    captions: :none,
  },
  "17.3.116" => {
    start: { containers: [{ toolbars: 2, visible: false }, 1] },
    expected: { view_class: "AfxFrameOrView140u", dock_pane_count: 2, filled: [true, true, false, false] },
    captions: :none,
  },
}.freeze
DISCOVERY_HOST = DISCOVERY_HOSTS.fetch(HostSim.table_entry)

HostSim.start(version: HostSim.table_entry, **DISCOVERY_HOST[:start])
require "zyl_vistrel"

class DiscoveryTest < Minitest::Test
  include DiscoveryCases

  def expected
    captions = case DISCOVERY_HOST.fetch(:captions)
               when :translated then DiscoveryCases::CAPTIONS.map { |c| HostSim.config[:strings].fetch(c, c) }
               when :english then DiscoveryCases::CAPTIONS
               else []
               end
    DISCOVERY_HOST.fetch(:expected).merge(localized_captions: captions)
  end

  if DISCOVERY_HOST[:translated_captions]
    def test_the_captions_are_translated
      refute_equal DiscoveryCases::CAPTIONS, found[:localized_dialog_captions]
    end
  end

  if DISCOVERY_HOST[:untranslated_fog]
    def test_a_missing_translation_keeps_the_english_caption
      assert_equal "Fog", found[:localized_dialog_captions][9]
      assert_nil found[:scenes_tabs]
      refute_nil found[:scenes_bar]
    end
  end

  if DISCOVERY_HOST[:palette_first]
    def test_the_palette_leads_to_its_owner
      assert_equal HostSim.windows[:palette], HostSim.enum_top_level.first
      assert_equal HostSim.main_window, HostSim.owner(HostSim.windows[:palette])
    end
  end
end
