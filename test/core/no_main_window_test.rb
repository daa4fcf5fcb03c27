require "test_helper"
require "host_kit/host"
require "zyl_insides"
require "api"

HostSim.start(version: "8.0.5", main_window: false)
require "zyl_vistrel"

class NoMainWindowTest < Minitest::Test
  def test_loads_and_defines_every_function
    assert_nil HostSim.main_window
    assert_equal [], Api.differences
    assert_equal "a", Zyl::Vistrel::Keyboard.get_key_name(65)
    assert Zyl::Vistrel::Sketchup.add_observer(Object.new)
  end

  def test_discovery_records_no_window
    found = HostSim::Probe.discover_host_windows
    %i[main_window viewport menu_bar status_bar scenes_bar scenes_tabs].each do |field|
      assert_nil found[field], field
    end
    assert_equal [nil] * 4, found[:toolbar_containers]
    assert_equal [nil] * 4, found[:extra_dock_panes]
    assert_equal 0, found[:dock_pane_count]
    refute found[:menu_bar_present]
    assert_equal Process.pid, found[:process_id]
  end
end
