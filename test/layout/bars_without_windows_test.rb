require "test_helper"
require "host_kit/host"

# No main window, so no bars: they count as hidden and empty, and the commands on them
# change nothing. show_status_bar(true) still reports the change it asked for.
HostSim.start(version: "8.0.5", main_window: false)
require "zyl_vistrel"

class BarsWithoutWindowsTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup

  def test_every_bar_command_on_missing_bars
    cases = [
      [:is_status_bar_visible?, [], false],
      [:show_status_bar, [false], false],
      [:show_status_bar, [true, false], true],
      [:is_scenes_bar_visible?, [], false],
      [:is_scenes_bar_filled?, [], false],
      [:is_scenes_bar_empty?, [], true],
      [:show_scenes_bar, [true], false],
      [:show_scenes_bar, [false], false],
      [:activate_scenes_bar_tab, [3], false],
    ]
    cases.each do |name, args, result|
      assert_equal result, S.public_send(name, *args), "#{name}(#{args.join(', ')})"
    end
  end
end
