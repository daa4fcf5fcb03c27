require "test_helper"
require "host_kit/host"
require "observers"

# A host whose scenes bar holds no tab control: the bar counts as empty, can be hidden
# but not shown, and has no tab to select.
HostSim.start(version: "15.3.331", pages: %w[Front], scenes_tabs: false)
require "zyl_vistrel"

class ScenesBarWithoutTabsTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup

  def test_the_bar_is_empty_and_once_hidden_stays_hidden
    scenes = HostSim.windows.fetch(:scenes_bar)
    assert_nil HostSim.windows[:scenes_tabs]
    observer = Observers::Recorder.new(:o, :swo_on_scenes_bar_visibility_changed, :swo_on_page_selected)
    S.add_observer(observer)
    assert S.is_scenes_bar_empty?
    refute S.is_scenes_bar_filled?
    assert S.is_scenes_bar_visible?
    assert_equal false, S.activate_scenes_bar_tab(0)
    assert_equal true, S.show_scenes_bar(false)
    assert_equal false, S.show_scenes_bar(true)
    refute HostSim.visible?(scenes)
    assert_equal [[:swo_on_scenes_bar_visibility_changed, [false]]], Observers.events
  ensure
    S.remove_observer(observer)
  end
end
