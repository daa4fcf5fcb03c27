# The bar hooks on hosts of generations 12, 15 and 17: scene tabs clicked and selected,
# the scenes bar filled and emptied, the scenes and status bars shown and hidden, the
# toolbar containers shown, hidden, filled and emptied.
# host-kit-table: 12.0.1 15.3.331 17.3.116
require "test_helper"
require "host_kit/host"
require "host_kit/win32_constants"
require "observers"
require "scene_tabs"
require "stringio"

# The host as it starts, and as restore_host puts it back after each test: three pages;
# containers in child order, the first four hooked: 1 filled; 2 holds a hidden toolbar
# only; 3 is empty; 4 is hidden and holds a visible toolbar; a fifth one is never
# hooked.
PAGES = %w[Front Top Side].freeze
CONTAINERS = [1, { toolbars: [false] }, 0, { toolbars: 1, visible: false }, 1].freeze

HostSim.start(version: HostSim.table_entry, pages: PAGES, containers: CONTAINERS)
require "zyl_vistrel"

class BarHooksTest < Minitest::Test
  include Win32
  include SceneTabs
  EVENTS = %i[swp_on_page_selected swo_on_page_selected swo_on_scenes_bar_filled
              swo_on_scenes_bar_emptied swo_on_scenes_bar_visibility_changed
              swo_on_status_bar_visibility_changed swo_on_toolbar_container_visibility_changed
              swo_on_toolbar_container_filled swo_on_toolbar_container_emptied].freeze

  PUMP = 80 # milliseconds: long enough for the library's 10 ms timers to fire

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  def setup
    @windows = HostSim.windows
    @tabs = @windows.fetch(:scenes_tabs)
    @answer = nil
    @observer = Observers::Recorder.new(:bars, *EVENTS, answer: ->(*) { @answer })
    sketchup.add_observer(@observer)
    Observers.clear
  end

  def teardown
    sketchup.remove_observer(@observer)
    restore_host
  end

  # --- helpers ------------------------------------------------------------------------

  # The host's windows as it started, its timers run out with no observer to hear them.
  def restore_host
    HostSim.configure(page_errors: {})
    HostSim.send_message(@tabs, TCM_DELETEALLITEMS, 0, 0)
    PAGES.each_with_index { |name, i| HostSim.insert_tab(@tabs, i, name) }
    HostSim.send_message(@tabs, TCM_SETCURSEL, 0, 0)
    show(@windows[:scenes_bar])
    status = @windows[:status_bar]
    style = HostSim.window_style(status, Win32::GWL_STYLE)
    HostSim.set_window_style(status, Win32::GWL_STYLE, style | WS_VISIBLE)
    show(status)
    @windows[:containers].each_with_index do |container, i|
      shape = CONTAINERS[i].is_a?(Hash) ? CONTAINERS[i] : { toolbars: CONTAINERS[i] }
      toolbars = shape[:toolbars].is_a?(Array) ? shape[:toolbars] : [true] * shape[:toolbars]
      HostSim.windows[:toolbars][i].each_with_index do |toolbar, j|
        HostSim.show_window(toolbar, toolbars.fetch(j, false) ? SW_SHOWNOACTIVATE : SW_HIDE)
      end
      HostSim.show_window(container, shape.fetch(:visible, true) ? SW_SHOWNOACTIVATE : SW_HIDE)
      HostSim.refit_container(container)
    end
    HostSim.pump(PUMP)
  end

  def tab_center(index)
    left, top, right, bottom = HostSim.tab_rect(@tabs, index)
    HostSim::Input.point((left + right) / 2, (top + bottom) / 2)
  end

  # A point on the tab strip right of the last tab.
  def empty_strip
    _, top, right, bottom = HostSim.tab_rect(@tabs, PAGES.size - 1)
    HostSim::Input.point(right + 40, (top + bottom) / 2)
  end

  def press(point, message = Win32::WM_LBUTTONDOWN)
    HostSim.send_message(@tabs, message, MK_LBUTTON, point)
  end

  def release(point)
    HostSim.send_message(@tabs, Win32::WM_LBUTTONUP, 0, point)
  end

  CLICKS = [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP, WM_LBUTTONDBLCLK].freeze

  def received_clicks
    HostSim.messages(@tabs).map(&:first).select { |m| CLICKS.include?(m) }
  end

  def hide(window)
    HostSim.show_window(window, SW_HIDE)
  end

  def show(window)
    HostSim.show_window(window, SW_SHOWNOACTIVATE)
  end

  def container(number)
    @windows[:containers][number - 1]
  end

  def toolbar(number)
    HostSim.windows[:toolbars][number - 1].first
  end

  # --- scene tabs ---------------------------------------------------------------------

  # A click, then a double-click on the tab it selected: the second reports equal
  # indexes.
  def test_clicks_on_tabs_are_reported_and_go_on
    Observers.clear
    HostSim.clear_messages(@tabs)
    press(tab_center(2))
    release(tab_center(2))
    assert_equal [[:swp_on_page_selected, [page(0), page(2), 0, 2]]], Observers.events
    assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP], received_clicks
    assert_equal 2, selection

    Observers.clear
    HostSim.clear_messages(@tabs)
    press(tab_center(1))
    release(tab_center(1))
    press(tab_center(1), WM_LBUTTONDBLCLK)
    release(tab_center(1))
    assert_equal [[:swp_on_page_selected, [page(2), page(1), 2, 1]],
                  [:swp_on_page_selected, [page(1), page(1), 1, 1]]], Observers.events
    assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP, WM_LBUTTONDBLCLK, Win32::WM_LBUTTONUP],
                 received_clicks
    assert_equal 1, selection
  end

  TCM_HITTEST = 0x130D
  QUESTIONS = [TCM_HITTEST, TCM_GETITEMCOUNT, TCM_GETCURSEL].freeze

  # With nobody listening the hook asks the tab control nothing: which tab a press or a
  # double-click is on, how many tabs an insertion or deletion finds, which tab is
  # selected; with an observer it asks what the events need.
  def test_the_tab_control_is_asked_only_for_an_observer
    actions = lambda do
      press(tab_center(1))
      release(tab_center(1))
      press(tab_center(1), WM_LBUTTONDBLCLK)
      release(tab_center(1))
      HostSim.insert_tab(@tabs, 3, "Extra")
      HostSim.send_message(@tabs, TCM_DELETEITEM, 3, 0)
      HostSim.send_message(@tabs, TCM_SETCURSEL, 0, 0)
    end
    sketchup.remove_observer(@observer)
    HostSim.clear_messages(@tabs)
    actions.call
    assert_empty HostSim.messages(@tabs).map(&:first) & QUESTIONS, "no observer"
    assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP, WM_LBUTTONDBLCLK, Win32::WM_LBUTTONUP], received_clicks

    sketchup.add_observer(@observer)
    HostSim.clear_messages(@tabs)
    actions.call
    assert_equal QUESTIONS.sort, (HostSim.messages(@tabs).map(&:first) & QUESTIONS).sort, "an observer"
    assert_equal 2, HostSim.messages(@tabs).map(&:first).count(TCM_HITTEST), "the press and the double-click"
  end

  def test_a_consumed_click_keeps_the_press_and_every_release_until_the_next_press
    [Win32::WM_LBUTTONDOWN, WM_LBUTTONDBLCLK].each do |message|
      label = "0x#{message.to_s(16)}"
      HostSim.send_message(@tabs, TCM_SETCURSEL, 0, 0)
      Observers.clear
      HostSim.clear_messages(@tabs)
      @answer = 1
      press(tab_center(1), message)
      release(tab_center(1))
      release(tab_center(1))
      assert_equal [[:swp_on_page_selected, [page(0), page(1), 0, 1]]], Observers.events, label
      assert_empty received_clicks, "#{label}: neither the press nor the releases reached the tabs"
      assert_equal 0, selection, label

      @answer = nil
      press(tab_center(2))
      release(tab_center(2))
      assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP], received_clicks, "#{label}: the next press"
      assert_equal 2, selection, label
    end
  end

  # Space on the strip with no tab: nothing is reported, the press goes on, and a press
  # kept before no longer keeps the releases.
  def test_a_click_beside_the_tabs
    @answer = 1
    press(tab_center(1))
    HostSim.clear_messages(@tabs)
    Observers.clear
    press(empty_strip)
    release(empty_strip)
    assert_empty Observers.events
    assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP], received_clicks
    assert_equal 0, selection
  end

  def test_a_selection_by_message_is_reported_before_it_is_made
    @answer = 1 # not consumable: the selection goes on
    [[1, 1], [0xFFFF_FFFF, -1], [0x1_0000_0002, 2], [0, 0]].each do |wparam, to|
      from = selection
      Observers.clear
      HostSim.clear_messages(@tabs)
      HostSim.send_message(@tabs, TCM_SETCURSEL, wparam, 0)
      assert_equal [[:swo_on_page_selected, [page(from), page(to), from, to]]], Observers.events, wparam
      assert_equal 1, HostSim.messages(@tabs).map(&:first).count(TCM_SETCURSEL), "#{wparam}: passed on once"
      assert_equal to, selection, "#{wparam}: and made"
    end
    assert_equal 0, selection
  end

  # A failing host call for the page arguments is reported like an observer's error; the
  # message goes on without an event.
  def test_a_raising_page_call_is_reported_and_the_message_goes_on
    stderr = $stderr
    %i[active_model pages []].each do |call|
      HostSim.configure(page_errors: { call => RuntimeError.new("no #{call} here") })
      $stderr = StringIO.new
      Observers.clear
      HostSim.clear_messages(@tabs)
      @answer = 1
      press(tab_center(1))
      release(tab_center(1))
      HostSim.send_message(@tabs, TCM_SETCURSEL, 2, 0)
      report = $stderr.string
      $stderr = stderr
      assert_empty Observers.events, call
      assert_equal 2, report.scan("no #{call} here").size, "#{call}: #{report}"
      assert_equal [Win32::WM_LBUTTONDOWN, Win32::WM_LBUTTONUP], received_clicks, call
      assert_equal 2, selection, call
    end
  ensure
    $stderr = stderr
  end

  def test_filled_on_the_first_tab_and_emptied_on_the_last
    steps = [
      [-> { HostSim.send_message(@tabs, TCM_DELETEALLITEMS, 0, 0) }, [:swo_on_scenes_bar_emptied], []],
      [-> { HostSim.send_message(@tabs, TCM_DELETEALLITEMS, 0, 0) }, [], []],
      [-> { HostSim.insert_tab(@tabs, 0, "One") }, [:swo_on_scenes_bar_filled], %w[One]],
      [-> { HostSim.insert_tab_ansi(@tabs, 1, "Two") }, [], %w[One Two]],
      [-> { HostSim.send_message(@tabs, TCM_DELETEITEM, 0, 0) }, [], %w[Two]],
      [-> { HostSim.send_message(@tabs, TCM_DELETEITEM, 0, 0) }, [:swo_on_scenes_bar_emptied], []],
      [-> { HostSim.insert_tab_ansi(@tabs, 0, "Three") }, [:swo_on_scenes_bar_filled], %w[Three]],
      [-> { HostSim.insert_tab(@tabs, 0, "Four") }, [], %w[Four Three]],
      [-> { HostSim.send_message(@tabs, TCM_DELETEALLITEMS, 0, 0) }, [:swo_on_scenes_bar_emptied], []],
    ]
    steps.each_with_index do |(step, events, tabs), i|
      Observers.clear
      step.call
      assert_equal events.map { |e| [e, []] }, Observers.events, "step #{i + 1}"
      assert_equal tabs, HostSim.tab_texts(@tabs), "step #{i + 1}: the tab control did it"
    end
  end

  # --- scenes and status bars ---------------------------------------------------------

  def test_the_scenes_bar_shown_and_hidden_by_window_position
    bar = @windows.fetch(:scenes_bar)
    steps = [
      [-> { hide(bar) }, [false]],
      [-> { hide(bar) }, []],
      [-> { HostSim.send_window_pos_changed(bar, SWP_HIDEWINDOW | SWP_NOSIZE) }, [false]],
      [-> { HostSim.send_window_pos_changed(bar, SWP_HIDEWINDOW) }, [false]],
      [-> { show(bar) }, [true]],
      [-> { HostSim.send_window_pos_changed(bar, SWP_SHOWWINDOW | SWP_HIDEWINDOW) }, [true]],
      [-> { HostSim.send_window_pos_changed(bar, SWP_NOSIZE | SWP_NOMOVE) }, []],
      [-> { HostSim.move_window(bar, 0, 0, 300, 26) }, []],
    ]
    steps.each_with_index do |(step, states), i|
      Observers.clear
      HostSim.clear_messages(bar)
      step.call
      assert_equal states.map { |s| [:swo_on_scenes_bar_visibility_changed, [s]] }, Observers.events,
                   "step #{i + 1}"
    end
    HostSim.clear_messages(bar)
    HostSim.send_window_pos_changed(bar, SWP_HIDEWINDOW)
    assert_equal 1, HostSim.messages(bar).map(&:first).count(Win32::WM_WINDOWPOSCHANGED), "the bar got it"
  end

  def test_the_status_bar_shown_and_hidden_by_window_position_and_by_style
    bar = @windows.fetch(:status_bar)
    style = HostSim.window_style(bar, Win32::GWL_STYLE)
    stylestruct = [style, style & ~WS_VISIBLE].pack("L2")
    steps = [
      [-> { hide(bar) }, [false]],
      [-> { show(bar) }, [true]],
      [-> { HostSim.send_window_pos_changed(bar, SWP_SHOWWINDOW) }, [true]],
      [-> { HostSim.set_window_style(bar, Win32::GWL_STYLE, style & ~WS_VISIBLE) }, [false]],
      [-> { HostSim.set_window_style(bar, Win32::GWL_STYLE, style & ~WS_VISIBLE) }, []],
      [-> { HostSim.set_window_style(bar, Win32::GWL_STYLE, style) }, [true]],
      [-> { HostSim.send_style_changed(bar, Win32::GWL_STYLE, style, style ^ Win32::WS_BORDER) }, []],
      [-> { HostSim.send_style_changed(bar, Win32::GWL_EXSTYLE, style, style & ~WS_VISIBLE) }, []],
      [-> { HostSim.send_message(bar, Win32::WM_STYLECHANGED, 0xFFFF_FFF0, stylestruct) }, [false]],
      [-> { HostSim.send_style_changed(bar, Win32::GWL_STYLE, style & ~WS_VISIBLE, style) }, [true]],
    ]
    steps.each_with_index do |(step, states), i|
      Observers.clear
      step.call
      assert_equal states.map { |s| [:swo_on_status_bar_visibility_changed, [s]] }, Observers.events,
                   "step #{i + 1}"
    end
  end

  # --- toolbar containers -------------------------------------------------------------

  def test_container_visibility_is_reported_after_the_delay
    steps = [
      [-> { hide(container(1)) }, [[1, false]]],
      [-> { show(container(1)) }, [[1, true]]],
      [-> { HostSim.send_window_pos_changed(container(1), SWP_SHOWWINDOW) }, []],
      [-> { HostSim.send_window_pos_changed(container(4), SWP_HIDEWINDOW) }, []],
      [-> { show(container(4)) }, [[4, true]]],
      [-> { hide(container(3)); show(container(3)) }, [[3, false], [3, true]]],
      [-> { hide(container(5)) }, []],
    ]
    steps.each_with_index do |(step, changes), i|
      Observers.clear
      step.call
      assert_empty Observers.events, "step #{i + 1}: nothing before the delay"
      HostSim.pump(PUMP)
      assert_equal changes.map { |c| [:swo_on_toolbar_container_visibility_changed, c] }, Observers.events,
                   "step #{i + 1}"
    end
  end

  def test_fill_changes_are_confirmed_against_the_toolbars_after_the_delay
    steps = [
      # The last visible toolbar goes, and comes back.
      [-> { hide(toolbar(1)); HostSim.refit_container(container(1)) },
       [[:swo_on_toolbar_container_emptied, [1]]]],
      [-> { show(toolbar(1)); HostSim.refit_container(container(1)) },
       [[:swo_on_toolbar_container_filled, [1]]]],
      # Flat with its toolbar still visible: no change, and none to report on the way back.
      [-> { HostSim.move_window(container(1), 0, 0, 400, 0) }, []],
      [-> { HostSim.move_window(container(1), 0, 0, 400, 28) }, []],
      # Sized while it holds only a hidden toolbar: still empty.
      [-> { HostSim.move_window(container(2), 0, 0, 400, 28) }, []],
      [-> { show(toolbar(2)); HostSim.refit_container(container(2)) },
       [[:swo_on_toolbar_container_filled, [2]]]],
      # Two sizes within the delay: one check.
      [-> { HostSim.add_toolbar(container(3)); HostSim.move_window(container(3), 0, 0, 30, 300) },
       [[:swo_on_toolbar_container_filled, [3]]]],
      # The hidden container counts its visible toolbar.
      [-> { HostSim.move_window(container(4), 0, 0, 0, 300) }, []],
      # The fifth is not hooked.
      [-> { hide(toolbar(5)); HostSim.refit_container(container(5)) }, []],
    ]
    steps.each_with_index do |(step, events), i|
      Observers.clear
      step.call
      assert_empty Observers.events, "step #{i + 1}: nothing before the delay"
      HostSim.pump(PUMP)
      assert_equal events, Observers.events, "step #{i + 1}"
    end
  end

  # --- every bar ----------------------------------------------------------------------

  # Each hooked bar passes every message on once and returns what its own procedure
  # answered.
  def test_every_bar_passes_its_messages_on_once
    bars = [@tabs, @windows[:status_bar], @windows[:scenes_bar]] + @windows[:containers].first(4)
    bars.each do |bar|
      HostSim.clear_messages(bar)
      HostSim.send_message(bar, WM_NULL, 0, 0)
      assert_equal 1, HostSim.messages(bar).map(&:first).count(WM_NULL), HostSim.class_name(bar)
    end
    assert_equal PAGES.size, HostSim.send_message(@tabs, TCM_GETITEMCOUNT, 0, 0)
  end
end
