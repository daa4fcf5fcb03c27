# What start-up records of the host's windows, on hosts of seven generations, each
# with windows of its own (DISCOVERY_HOSTS).
# host-kit-table: 6.4.112 8.0.5 12.0.1 13.0.1 15.3.331 16.1.2 17.3.116
require "test_helper"
require "host_kit/host"
require "zyl_insides"
require "observers"

# Each entry's host: how it starts (start), what start-up finds there (expected, and
# captions: DiscoveryTest::CAPTIONS :translated into the host's language, :english,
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
  CAPTIONS = ["Model Info", "Entity Info", "Materials", "Components", "Styles", "Layers",
              "Outliner", "Scenes", "Shadow Settings", "Fog", "Match Photo", "Soften Edges",
              "Instructor"].freeze

  def found
    @found ||= HostSim::Probe.discover_host_windows
  end

  def windows
    HostSim.windows
  end

  # What start-up must find on this entry's host: its expected, with its captions.
  def expected
    captions = case DISCOVERY_HOST.fetch(:captions)
               when :translated then CAPTIONS.map { |c| HostSim.config[:strings].fetch(c, c) }
               when :english then CAPTIONS
               else []
               end
    DISCOVERY_HOST.fetch(:expected).merge(localized_captions: captions)
  end

  def test_main_window_viewport_and_menu
    assert_equal windows.fetch(:main_window), found[:main_window]
    assert_equal windows.fetch(:view), found[:viewport]
    assert_equal HostSim.get_menu(windows[:main_window]), found[:menu_bar]
    assert found[:menu_bar_present]
    assert_equal Process.pid, found[:process_id]
    assert_equal expected.fetch(:view_class), HostSim.class_name(found[:viewport])
  end

  def test_bars
    containers = windows.fetch(:containers)
    recorded = containers.first(4)
    assert_equal recorded + [nil] * (4 - recorded.size), found[:toolbar_containers]
    assert_equal expected.fetch(:dock_pane_count), found[:dock_pane_count]
    extra = expected.fetch(:extra_dock_panes) { 0 }
    assert_equal containers[4, extra].to_a + [nil] * (4 - extra), found[:extra_dock_panes]
    assert_equal windows[:status_bar], found[:status_bar]
    assert_equal windows[:scenes_bar], found[:scenes_bar]
    assert_equal windows[:scenes_tabs], found[:scenes_tabs]
  end

  def test_dialog_captions
    captions = expected.fetch(:localized_captions)
    assert_equal(captions.empty? ? [] : CAPTIONS, found[:dialog_captions])
    assert_equal captions, found[:localized_dialog_captions]
  end

  def test_container_fill
    assert_equal windows[:main_window], found[:main_window], "discovered first: the toolbar test needs it"
    windows.fetch(:containers).first(4).each_with_index do |container, i|
      filled = HostSim::Probe.is_container_filled(container)
      assert_equal expected.fetch(:filled)[i], filled, "container #{i + 1}"
    end
  end

  # The library hooked what it found: the main window and the viewport raise events.
  def test_the_library_hooked_the_main_window_and_the_viewport
    observer = Observers::Recorder.new(:hooks, :swo_on_viewport_size, :swo_on_menu_bar_changed)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    Observers.clear
    HostSim.send_message(windows[:view], Win32::WM_SIZE, 0, HostSim::Input.point(320, 240))
    main = windows[:main_window]
    menu = HostSim.get_menu(main)
    HostSim.set_menu(main, nil)
    HostSim.set_menu(main, menu)
    events = Observers.events(:hooks)
    assert_equal [:swo_on_viewport_size, [320, 240]], events.first
    assert_equal [[false], [true]], events.select { |e, _| e == :swo_on_menu_bar_changed }.map(&:last)
  ensure
    Zyl::Vistrel::Sketchup.remove_observer(observer)
  end

  if DISCOVERY_HOST[:translated_captions]
    def test_the_captions_are_translated
      refute_equal CAPTIONS, found[:localized_dialog_captions]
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
