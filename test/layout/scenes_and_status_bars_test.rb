# The status and scenes bar commands on hosts of generations 12, 15 and 17: each
# command's result, what it did to the bar, whether the host laid its windows out
# again, and the event the change raised through the bar hooks.
# host-kit-table: 12.0.1 15.3.331 17.3.116
require "test_helper"
require "host_kit/host"
require "host_kit/win32_constants"
require "zyl_insides"
require "observers"
require "scene_tabs"

# The host's pages, which teardown puts back after each test.
PAGES = %w[Front Top Side].freeze

HostSim.start(version: HostSim.table_entry, pages: PAGES)
require "zyl_vistrel"

class ScenesAndStatusBarsTest < Minitest::Test
  include Win32
  include SceneTabs
  EVENTS = %i[swo_on_status_bar_visibility_changed swo_on_scenes_bar_visibility_changed
              swo_on_page_selected].freeze

  COUNT_ERROR = "Wrong number of arguments! Expected 1..2 arguments.".freeze

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  def setup
    @windows = HostSim.windows
    @main, @status, @scenes, @tabs =
      @windows.values_at(:main_window, :status_bar, :scenes_bar, :scenes_tabs)
    @observer = Observers::Recorder.new(:bars, *EVENTS)
    sketchup.add_observer(@observer)
    Observers.clear
  end

  def teardown
    sketchup.remove_observer(@observer)
    style = HostSim.window_style(@status, Win32::GWL_STYLE)
    HostSim.set_window_style(@status, Win32::GWL_STYLE, style | WS_VISIBLE)
    HostSim.show_window(@scenes, SW_SHOWNOACTIVATE)
    reset_tabs(PAGES)
    HostSim.lay_out(@main)
  end

  def reset_tabs(names)
    HostSim.send_message(@tabs, TCM_DELETEALLITEMS, 0, 0)
    names.each_with_index { |name, i| HostSim.insert_tab(@tabs, i, name) }
    HostSim.send_message(@tabs, TCM_SETCURSEL, 0, 0) unless names.empty?
  end

  def view_height
    _, top, _, bottom = HostSim.window_rect(HostSim.view)
    bottom - top
  end

  # Runs the command, clearing the records first; [result, whether the host laid out its
  # windows again, how much taller the view became].
  def command(name, *args)
    [@main, @status, @scenes, @tabs].each { |w| HostSim.clear_messages(w) }
    Observers.clear
    height = view_height
    result = sketchup.public_send(name, *args)
    [result, HostSim.messages(@main).map(&:first).include?(Win32::WM_SIZE), view_height - height]
  end

  # --- status bar ---------------------------------------------------------------------

  def test_show_status_bar_flips_the_style_bit
    bar_height = HostSim::Builders::STATUS_BAR_HEIGHT
    cases = [
      # args, result, state after, laid out, view grew by
      [[false], true, false, true, bar_height],
      [[false], false, false, false, 0],
      [[nil, true], false, false, false, 0],
      [[true, false], true, true, false, 0],   # over the view until the next layout
      [[1], false, true, false, 0],
      [[false, nil], true, false, false, 0],
      [["yes", :refresh], true, true, true, -bar_height],
    ]
    HostSim.lay_out(@main)
    cases.each do |args, result, visible, laid_out, grown|
      label = "show_status_bar(#{args.map(&:inspect).join(', ')})"
      assert_equal [result, laid_out, grown], command(:show_status_bar, *args), label
      changes = result ? [[:swo_on_status_bar_visibility_changed, [visible]]] : []
      assert_equal changes, Observers.events, label
      assert_equal visible, sketchup.is_status_bar_visible?, label
      assert_equal visible, HostSim.window_style(@status, Win32::GWL_STYLE) & WS_VISIBLE != 0, label
      refute_includes HostSim.messages(@status).map(&:first), WM_SHOWWINDOW, "#{label}: the style, not ShowWindow"
    end
  end

  def test_is_status_bar_visible_reads_the_window
    assert sketchup.is_status_bar_visible?
    HostSim.show_window(@status, SW_HIDE)
    refute sketchup.is_status_bar_visible?
    HostSim.show_window(@status, SW_SHOWNOACTIVATE)
    HostSim.show_window(@main, SW_HIDE)
    refute sketchup.is_status_bar_visible?, "hidden with the main window"
  ensure
    HostSim.show_window(@main, 1)
  end

  # --- scenes bar ---------------------------------------------------------------------

  def test_show_scenes_bar_shows_and_hides_the_window
    bar_height = HostSim::Builders::SCENES_BAR_HEIGHT
    cases = [
      [[false], true, false, true, bar_height],
      [[false, true], false, false, false, 0],
      [[true, false], true, true, false, 0],
      [[true], false, true, false, 0],
      [[nil, 0], true, false, true, 0],         # laid out as it was before it was shown
      [[:show], true, true, true, -bar_height],
    ]
    cases.each do |args, result, visible, laid_out, grown|
      label = "show_scenes_bar(#{args.map(&:inspect).join(', ')})"
      assert_equal [result, laid_out, grown], command(:show_scenes_bar, *args), label
      changes = result ? [[:swo_on_scenes_bar_visibility_changed, [visible]]] : []
      assert_equal changes, Observers.events, label
      assert_equal visible, sketchup.is_scenes_bar_visible?, label
      assert_equal result, HostSim.messages(@scenes).map(&:first).include?(WM_SHOWWINDOW), label
    end
  end

  def test_an_empty_scenes_bar_is_hidden_and_never_shown
    reset_tabs([])
    assert_equal [true, true, HostSim::Builders::SCENES_BAR_HEIGHT], command(:show_scenes_bar, false)
    assert_equal [[:swo_on_scenes_bar_visibility_changed, [false]]], Observers.events
    [[true], [true, true], [1, false]].each do |args|
      assert_equal [false, false, 0], command(:show_scenes_bar, *args), args.inspect
      assert_empty Observers.events
      assert_equal [TCM_GETITEMCOUNT], HostSim.messages(@tabs).map(&:first), "only counted"
      refute sketchup.is_scenes_bar_visible?
    end
    HostSim.insert_tab(@tabs, 0, "First")
    assert_equal true, command(:show_scenes_bar, true).first
    assert sketchup.is_scenes_bar_visible?
  end

  def test_filled_and_empty_count_the_tabs
    [[PAGES, true], [[], false], [%w[One], true]].each do |names, filled|
      reset_tabs(names)
      assert_equal filled, sketchup.is_scenes_bar_filled?, names.inspect
      assert_equal !filled, sketchup.is_scenes_bar_empty?, names.inspect
    end
  end

  # --- arguments ----------------------------------------------------------------------

  def test_the_show_commands_take_one_or_two_arguments
    %i[show_status_bar show_scenes_bar].each do |name|
      [[], [true, true, true], [false, false, false, false]].each do |args|
        [@main, @status, @scenes].each { |w| HostSim.clear_messages(w) }
        assert_raises_with(ArgumentError, COUNT_ERROR) { sketchup.public_send(name, *args) }
        [@main, @status, @scenes].each do |w|
          assert_empty HostSim.messages(w).map(&:first), "#{name}#{args}: nothing touched"
        end
      end
    end
    assert sketchup.is_status_bar_visible?
    assert sketchup.is_scenes_bar_visible?
  end

  # --- scene tabs ---------------------------------------------------------------------

  def test_activate_scenes_bar_tab_selects_and_highlights_one_tab
    cases = [
      # index, the tab, selected after, focused after, highlighted tabs after
      [2, 2, 2, 2, [2]],
      [0, 0, 0, 0, [0]],
      [1.9, 1, 1, 1, [1]],
      [7, 7, 1, 1, []],           # out of range: left to the tab control
      [-1, -1, -1, -1, []],
    ]
    cases.each do |index, tab, selected, focused, highlighted|
      label = "activate_scenes_bar_tab(#{index})"
      (0...PAGES.size).each { |i| HostSim.send_message(@tabs, TCM_HIGHLIGHTITEM, i, 1) } # every highlight goes
      from = selection
      assert_equal [true, false, 0], command(:activate_scenes_bar_tab, index), label
      assert_equal [[:swo_on_page_selected, [page(from), page(tab), from, tab]]], Observers.events, label
      assert_equal selected, selection, label
      # The tab control moves its focus with the selection, so the focus command's own
      # effect does not show: it reached the control.
      assert_includes HostSim.messages(@tabs), [TCM_SETCURFOCUS, tab & 0xFFFF_FFFF_FFFF_FFFF, 0], label
      assert_equal focused, HostSim.send_message(@tabs, TCM_GETCURFOCUS, 0, 0), label
      assert_equal highlighted, (0...PAGES.size).select { |i| HostSim.tab_highlighted?(@tabs, i) }, label
    end
  end

  def test_activate_scenes_bar_tab_converts_its_index_first
    ["1", nil, 2**31, -2**31 - 1, Object.new].each do |index|
      expected = assert_raises(TypeError, RangeError) { HostSim::Probe.to_int32(index) }
      HostSim.clear_messages(@tabs)
      assert_raises_with(expected.class, expected.message) { sketchup.activate_scenes_bar_tab(index) }
      assert_empty HostSim.messages(@tabs), index.inspect
    end
  end

  def test_activate_scenes_bar_tab_without_tabs
    reset_tabs([])
    assert_equal [false, false, 0], command(:activate_scenes_bar_tab, 0)
    assert_equal [TCM_GETITEMCOUNT], HostSim.messages(@tabs).map(&:first)
    assert_empty Observers.events
  end
end
