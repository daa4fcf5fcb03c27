require "test_helper"
require "host"

HostSim.start(version: "12.0.3", locale: :english)
require "zyl_vistrel"
require "host_dialog_toggle_cases"

class WindowGroups12Test < Minitest::Test
  include WindowGroupCases
  include HostDialogToggleCases

  def expected
    {
      toolbars: %i[old_frame afx_inside mini_frame empty_mini_frame mini_frame_with_control_bar other_mini_frame],
      plain_captions: ["materials", "Materials ", "Fog Settings"],
    }
  end
end
