require "test_helper"
require "host"

# The string table has no German "Fog": the host's caption is the English one.
HostSim.start(version: "15.3.331", locale: :german, strings_without: ["Fog"])
require "zyl_vistrel"
require "host_dialog_toggle_cases"

class WindowGroups15Test < Minitest::Test
  include WindowGroupCases
  include HostDialogToggleCases

  def expected
    {
      toolbars: %i[mini_frame empty_mini_frame mini_frame_with_control_bar],
      plain_captions: ["Materials", "materialien", "Nebel"],
    }
  end

  def test_the_host_captions_are_the_translations
    assert_equal "Materialien", HostSim.host_dialog_captions[2]
    assert_equal "Fog", HostSim.host_dialog_captions[9]
  end
end
