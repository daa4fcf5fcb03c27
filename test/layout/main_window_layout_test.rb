# The main window's layout commands on hosts of generations 8, 14 and 17: the menu bar,
# the viewport's border, the layout refresh, and a full-screen round trip.
# host-kit-table: 8.0.16846 14.1.1282 17.3.116
require "test_helper"
require "host_kit/host"

HostSim.start(version: HostSim.table_entry, palette: false) # no palette: see HostSim::DEFAULTS
require "zyl_vistrel"
require "host_kit/win32_constants"
require "observers"
require "frame_states"

class MainWindowLayoutTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup
  F = FrameStates
  EVENTS = %i[swo_on_menu_bar_changed swo_on_viewport_border_changed swo_on_switch_full_screen].freeze

  def setup
    @main = HostSim.main_window
    @observer = Observers::Recorder.new(:o, *EVENTS)
    S.add_observer(@observer)
    Observers.clear
  end

  def teardown
    S.remove_observer(@observer)
    HostSim.set_menu(@main, HostSim.menu_bar) unless HostSim.get_menu(@main) == HostSim.menu_bar
    HostSim.set_window_style(view, Win32::GWL_EXSTYLE, Win32::WS_EX_CLIENTEDGE)
    HostSim.answer_size_with(@main, nil)
    HostSim.enable_window(@main, true)
    S.switch_full_screen(false, 0) if S.is_full_screen?
    F.put(@main, :normal)
  end

  def events
    Observers.events(:o)
  end

  # The live view window: tests may replace the one the host started with.
  def view
    HostSim.direct_children(@main).find { |w| HostSim.class_name(w) == HostSim.window_classes[:view] }
  end

  def test_the_menu_bar_taken_away_and_given_back
    menu = HostSim.menu_bar
    assert menu, "the host has a menu bar"
    assert S.is_menu_bar_set?
    assert_equal true, S.set_menu_bar(false)
    assert_nil HostSim.get_menu(@main)
    refute S.is_menu_bar_set?
    assert_equal false, S.set_menu_bar(nil), "already gone"
    assert_equal [[:swo_on_menu_bar_changed, [false]]], events

    assert_equal true, S.set_menu_bar(1), "any true value asks for the menu bar"
    assert_equal menu, HostSim.get_menu(@main), "the very menu of the start"
    assert S.is_menu_bar_set?
    assert_equal false, S.set_menu_bar(true), "already there"
    assert_equal [[:swo_on_menu_bar_changed, [false]], [:swo_on_menu_bar_changed, [true]]], events
  end

  def test_another_menu_is_not_the_menu_bar
    other = HostSim.build_menu([["&Other", 1]])
    HostSim.set_menu(@main, other)
    Observers.clear
    refute S.is_menu_bar_set?
    assert_equal false, S.set_menu_bar(false), "some other menu is left alone"
    assert_equal other, HostSim.get_menu(@main)
    assert_equal true, S.set_menu_bar(true)
    assert_equal HostSim.menu_bar, HostSim.get_menu(@main)
    assert_empty events, "a menu was there throughout"
  end

  def test_the_viewport_border_replaces_the_whole_extended_style
    v = view
    # [extended style before, state asked, result, extended style after]
    [
      [Win32::WS_EX_CLIENTEDGE, true, false, Win32::WS_EX_CLIENTEDGE],
      [0, false, false, 0],
      [Win32::WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES | WS_EX_STATICEDGE, false, true, 0],
      [WS_EX_ACCEPTFILES | WS_EX_STATICEDGE, true, true, Win32::WS_EX_CLIENTEDGE],
      [WS_EX_ACCEPTFILES, "yes", true, Win32::WS_EX_CLIENTEDGE],
    ].each do |before, state, result, after|
      label = format("%05x, %p", before, state)
      HostSim.set_window_style(v, Win32::GWL_EXSTYLE, before)
      rect = HostSim.window_rect(v)
      Observers.clear
      HostSim.clear_messages(v)
      assert_equal before & Win32::WS_EX_CLIENTEDGE != 0, S.is_viewport_border_set?, label
      assert_equal result, S.set_viewport_border(state), label
      assert_equal after, HostSim.window_style(v, Win32::GWL_EXSTYLE), label
      assert_equal after != 0, S.is_viewport_border_set?, label
      if result
        assert_equal [[:swo_on_viewport_border_changed, [after != 0]]], events, label
        assert_includes HostSim.messages(v).map(&:first), WM_NCCALCSIZE, "#{label}: the frame was worked out again"
        assert_equal rect, HostSim.window_rect(v), "#{label}: not moved or sized"
        assert HostSim.visible?(v), label
      else
        assert_empty events, label
        assert_empty HostSim.messages(v), "#{label}: nothing reached the view"
      end
    end
  end

  # A view made without telling the frame (no WM_PARENTNOTIFY) replaces the one the
  # library knows: the border commands find it again once the old one is gone.
  def test_the_viewport_border_finds_a_replaced_view
    HostSim.destroy_window(view)
    replacement = HostSim.create_child(@main, HostSim.window_classes[:view], :fill, 0, true,
                                       WS_EX_NOPARENTNOTIFY)
    assert_equal replacement, view
    refute S.is_viewport_border_set?
    assert_equal true, S.set_viewport_border(true)
    assert_equal Win32::WS_EX_CLIENTEDGE, HostSim.window_style(replacement, Win32::GWL_EXSTYLE)
  ensure
    # A view the frame hears of, so the other tests have a hooked one again.
    HostSim.destroy_window(replacement) if replacement
    HostSim.create_view
  end

  def test_refresh_lays_the_frame_out_while_it_is_disabled
    status_bar = HostSim.windows.fetch(:status_bar)
    style = HostSim.window_style(status_bar, Win32::GWL_STYLE)
    HostSim.set_window_style(status_bar, Win32::GWL_STYLE, style & ~F::WS_VISIBLE)
    height = HostSim.window_rect(view).then { |_, top, _, bottom| bottom - top }
    HostSim.clear_messages(@main)

    assert_equal true, S.refresh
    grown = HostSim.window_rect(view).then { |_, top, _, bottom| bottom - top }
    assert_operator grown, :>, height, "the view took the hidden status bar's place"
    sequence = HostSim.messages(@main).select { |m, _, _| [WM_ENABLE, Win32::WM_SIZE].include?(m) }
    assert_equal [[WM_ENABLE, 0, 0], [Win32::WM_SIZE, 0, 0], [WM_ENABLE, 1, 0]], sequence
    assert HostSim.enabled?(@main)

    HostSim.enable_window(@main, false)
    assert_equal true, S.refresh
    refute HostSim.enabled?(@main), "a disabled frame stays disabled"
  ensure
    HostSim.set_window_style(status_bar, Win32::GWL_STYLE, style)
    HostSim.lay_out(@main)
  end

  def test_refresh_reports_a_size_answer_other_than_0
    HostSim.answer_size_with(@main, 1)
    assert_equal false, S.refresh
    HostSim.answer_size_with(@main, 0)
    assert_equal true, S.refresh
  end

  def test_a_full_screen_round_trip
    F.put(@main, :maximized)
    assert_equal true, S.switch_full_screen(true)
    assert_equal [F::FULL_SCREEN_STYLE | F::WS_VISIBLE, 0], [F.style(@main), F.ex_style(@main)]
    assert_equal [0, 0, *HostSim.screen_size], HostSim.window_rect(@main)
    assert S.is_menu_bar_set?, "full screen keeps the menu"
    S.switch_full_screen(false)
    assert_equal [:maximized, F::WINDOWED_BASE_STYLE | F::WS_MAXIMIZE, F::WS_EX_WINDOWEDGE],
                 [F.state(@main), F.style(@main), F.ex_style(@main)]
    assert_equal F::NORMAL_RECT, HostSim.placement(@main)[:normal_rect]
    assert_equal [[:swo_on_switch_full_screen, [true]], [:swo_on_switch_full_screen, [false]]], events
  end
end
