require "test_helper"
require "host_kit/host"

# A host process whose main frame was not found: its other windows are still its own.
HostSim.start(version: "17.3.116", main_window: false)
require "zyl_vistrel"
require "host_kit/host_loose_windows"

class WindowGroupsNoMainWindowTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup

  def teardown
    HostSim.destroy_loose_windows
  end

  def test_dialogs_toolbars_and_floating_trays_without_a_main_window
    dialog = HostSim.create_dialog("Plugin Settings")
    toolbar = HostSim.create_floating_toolbar
    tray = HostSim.create_floating_tray
    assert_equal 2, S.show_dialogs(false)
    assert_equal 1, S.show_toolbars(false)
    [dialog, toolbar, tray[:frame]].each { |w| refute HostSim.visible?(w) }
    assert_equal 2, S.show_dialogs(true)
    assert_equal 1, S.show_toolbars(true)
    [dialog, toolbar, tray[:frame]].each { |w| assert HostSim.visible?(w) }
    assert_equal true, S.ignore_dialog(dialog)
    assert_equal 1, S.close_dialogs
    refute HostSim.window?(tray[:frame])
    assert_equal 1, S.close_toolbars
    HostSim.pump(20)
    refute HostSim.window?(toolbar)
    assert HostSim.window?(dialog)
  end
end
