require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"

# Dock panes five to eight (the tray dock panes, at the top, bottom, left and right)
# each hold a toolbar.
HostSim.start(version: "16.1.1", containers: [1, 0, 0, 0, 1, 1, 1, 1])
require "zyl_vistrel"
require "host_kit/host_loose_windows"
require "observers"

class Trays16Test < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup

  def setup
    @main = HostSim.main_window
    @panes = HostSim.windows.fetch(:containers).drop(4)
    @pane_rects = @panes.map { |pane| HostSim.window_rect(pane) }
    @view_rect = HostSim.window_rect(HostSim.view)
    HostSim.clear_messages(@main)
  end

  def teardown
    HostSim.destroy_loose_windows
    S.show_dialogs(true)
  end

  def visible?(window)
    HostSim.visible?(window)
  end

  def make_trays
    {
      floating_tabs: HostSim.create_floating_tray(content: :tabs),
      floating_dialog: HostSim.create_floating_tray(content: :dialog),
      docked_tabs: HostSim.create_docked_tray(dock: :right, content: :tabs),
      docked_dialog: HostSim.create_docked_tray(dock: :left, content: :dialog),
    }
  end

  # A pane's rectangle flattened against the edge it docks at.
  def flattened(slot)
    left, top, right, bottom = @pane_rects[slot]
    [[left, top, right, top], [left, bottom, right, bottom], [left, top, left, bottom],
     [right, top, right, bottom]][slot]
  end

  def assert_panes_flattened
    @panes.each_with_index do |pane, slot|
      assert_equal flattened(slot), HostSim.window_rect(pane), "pane #{slot}"
      refute visible?(pane), "pane #{slot}"
    end
  end

  # The panes as they were, and the view laid out as `view` (its rectangle) again.
  def assert_panes_restored(view)
    @panes.each_with_index do |pane, slot|
      assert_equal @pane_rects[slot], HostSim.window_rect(pane), "pane #{slot}"
      assert visible?(pane), "pane #{slot}"
    end
    assert_equal view, HostSim.window_rect(HostSim.view), "the layout as before"
  end

  def test_trays_hidden_and_shown_again_with_their_panes_and_sliders
    trays = make_trays
    frames = trays.values.map { |t| t[:frame] }.compact
    slider = HostSim.create_tray_slider(dock: :right)
    hidden_slider = HostSim.create_tray_slider(dock: :left, visible: false)
    hidden_tray = HostSim.create_docked_tray(dock: :bottom, visible: false)[:tray]
    container = HostSim.windows.fetch(:containers).first
    no_trays = [HostSim.create_docked_tray(dock: :none, content: HostSim::Generations::TOOLBAR_CLASS)[:tray],
                HostSim.create_floating_tray(content: HostSim::Generations::TOOLBAR_CLASS)[:frame],
                HostSim.create_docked_tray(dock: :none, parent: container)[:tray], container]
    @panes.each { |pane| HostSim.clear_messages(pane) }
    view = HostSim.window_rect(HostSim.view)

    assert_equal 4, S.show_trays(false)
    (trays.values.map { |t| t[:tray] } + frames + [slider]).each { |w| refute visible?(w) }
    no_trays.each { |w| assert visible?(w) }
    assert_panes_flattened
    @panes.each { |pane| refute_includes HostSim.messages(pane).map(&:first), WM_WINDOWPOSCHANGING }
    assert_includes HostSim.messages(@main).map(&:first), Win32::WM_SIZE, "the main frame laid out again"
    left, top, right, bottom = HostSim.window_rect(HostSim.view)
    assert_operator right - left, :>, view[2] - view[0], "the view takes the room"
    assert_operator bottom - top, :>, view[3] - view[1], "the view takes the room"

    assert_equal 4, S.show_trays(true)
    (trays.values.map { |t| t[:tray] } + frames + [slider]).each { |w| assert visible?(w) }
    [hidden_slider, hidden_tray].each { |w| refute visible?(w), "hidden before, hidden still" }
    assert_panes_restored(view)
    assert_equal 0, S.show_trays(true), "nothing left to show"
  end

  def test_show_gives_back_what_the_hides_took
    trays = make_trays
    view = HostSim.window_rect(HostSim.view)
    assert_equal 4, S.show_trays(false)
    assert_equal 0, S.show_trays(false), "nothing visible is left; the kept thickness stays"
    assert_panes_flattened
    HostSim.destroy_window(trays[:floating_tabs][:frame])
    HostSim.show_window(trays[:docked_tabs][:tray], SW_SHOWNA)

    assert_equal 2, S.show_trays(true), "destroyed and shown meanwhile: skipped"
    assert visible?(trays[:floating_dialog][:frame])
    assert visible?(trays[:docked_dialog][:tray])
    assert_panes_restored(view)
  end

  def test_the_dialog_commands_take_the_trays_along
    dialog = HostSim.create_dialog(HostSim.host_dialog_captions.first)
    tray = HostSim.create_floating_tray
    assert_equal 2, S.show_dialogs(false)
    refute visible?(dialog)
    refute visible?(tray[:frame])
    assert_equal 2, S.show_dialogs(true)
    assert visible?(tray[:frame])
    assert_equal 0, HostSim.toggles, "no host dialog toggle from 16"
    assert_panes_restored(@view_rect)

    assert_equal 2, S.close_dialogs
    refute HostSim.window?(tray[:frame]), "a tray's frame closes at once"
    HostSim.pump(20)
    refute HostSim.window?(dialog)
  end

  def test_close_trays_closes_visible_trays_and_keeps_only_the_panes_thickness
    trays = make_trays
    slider = HostSim.create_tray_slider
    @panes.each { |pane| HostSim.clear_messages(pane) }

    assert_equal 4, S.close_trays
    trays.each_value { |t| refute HostSim.window?(t[:frame]) if t[:frame] }
    [trays[:docked_tabs][:tray], trays[:docked_dialog][:tray], slider].each do |w|
      assert HostSim.window?(w)
      refute visible?(w)
    end
    assert_panes_flattened
    @panes.each { |pane| assert_includes HostSim.messages(pane).map(&:first), WM_WINDOWPOSCHANGING }

    assert_equal 0, S.show_trays(true), "nothing is kept but the panes' thickness"
    [trays[:docked_tabs][:tray], slider].each { |w| refute visible?(w) }
    assert_panes_restored(@view_rect)
  end

  # Hidden trays are closed with the visible ones, but not one destroyed meanwhile, and
  # the sliders hidden with them stay hidden.
  def test_close_trays_closes_hidden_trays_too
    trays = make_trays
    slider = HostSim.create_tray_slider
    assert_equal 4, S.show_trays(false)
    visible = HostSim.create_docked_tray(dock: :top)[:tray]
    HostSim.destroy_window(trays[:floating_tabs][:frame])

    assert_equal 4, S.close_trays, "three hidden trays left, and the visible one"
    trays.each_value { |t| refute HostSim.window?(t[:frame]) if t[:frame] }
    [trays[:docked_tabs][:tray], visible, slider].each { |w| refute visible?(w) }
    assert_equal 0, S.show_trays(true)
    [trays[:docked_tabs][:tray], slider].each { |w| refute visible?(w), "closed, not shown again" }
    assert_panes_restored(@view_rect)
  end

  def test_a_pane_without_a_window_is_left_alone
    pane = @panes[0]
    toolbar = HostSim.windows.fetch(:toolbars)[4].first
    HostSim.destroy_window(toolbar)
    S.show_trays(false)
    assert_equal @pane_rects[0], HostSim.window_rect(pane)
    assert visible?(pane)
    assert_equal flattened(1), HostSim.window_rect(@panes[1])
    S.show_trays(true)
    assert_equal @pane_rects[0], HostSim.window_rect(pane)
  ensure
    HostSim.add_toolbar(pane)
  end

  # A pane the host gave a thickness again while the trays were hidden is still hidden:
  # showing the trays shows it too, and the layout is as before.
  def test_a_pane_given_a_thickness_while_hidden_is_shown
    S.show_trays(false)
    HostSim.refit_container(@panes[0])
    refute visible?(@panes[0])
    refute_equal flattened(0), HostSim.window_rect(@panes[0]), "no longer flat"

    S.show_trays(true)
    assert_panes_restored(@view_rect)
  end

  # A pane that is not flat when the trays are shown keeps what the host gave it.
  def test_a_pane_the_host_gave_another_thickness_keeps_it
    pane = @panes[0]
    S.show_trays(false)
    S.show_trays(true)
    left, top, right, = HostSim.window_rect(pane)
    HostSim.move_window(pane, 0, 0, right - left, 2 * (@pane_rects[0][3] - top))
    HostSim.lay_out(@main)
    thick = HostSim.window_rect(pane)
    HostSim.clear_messages(@main)

    assert_equal 0, S.show_trays(true)
    assert_equal thick, HostSim.window_rect(pane)
    refute_includes HostSim.messages(@main).map(&:first), Win32::WM_SIZE
  ensure
    HostSim.refit_container(pane)
  end
end
