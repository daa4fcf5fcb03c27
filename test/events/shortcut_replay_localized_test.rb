require "test_helper"
require "host_kit/host"
require "observers"

HostSim.start(version: "17.3.116", locale: :german)
require "zyl_vistrel"

# On a host in another language the shortcut texts name the modifiers in that language.
class ShortcutReplayLocalizedTest < Minitest::Test
  def test_localized_modifiers_are_mapped
    main = HostSim.main_window
    view = HostSim.view
    HostSim.set_menu(main, nil)
    HostSim.clear_messages(main)
    [0x11, 0x10].each { |vk| HostSim.set_key_down(vk, true) }
    HostSim.send_message(view, Win32::WM_KEYUP, 0x53, HostSim::Input.key_lparam(up: true))
    HostSim.pump(60)
    assert_equal [HostSim.command_id("Datei/Speichern unter...")], HostSim.commands
  ensure
    [0x11, 0x10].each { |vk| HostSim.set_key_down(vk, false) }
  end
end
