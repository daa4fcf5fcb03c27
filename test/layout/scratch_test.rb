require "test_helper"
require "host"
HostSim.start(version: "17.3.116")
require "zyl_vistrel"
require "window_group_cases"

class ScratchTest < Minitest::Test
  def test_x
    ws = (WindowGroupCases::DIALOG_CLASSES + WindowGroupCases::OTHER_TOP_LEVEL_CLASSES).map { |c| HostSim.create_dialog("P #{c}", class_name: c) }
    p Zyl::Vistrel::Sketchup.show_dialogs(false)
    p ws.map { |w| [HostSim.class_name(w), HostSim.visible?(w)] }
  end
end
