require "test_helper"
require "host_kit/host"

# UI.menu as the host's Ruby API has it: the English names of the menu bar's menus in a
# host of any language; for other names the kit does not know the host's answer and
# says so.
class MenusTest < Minitest::Test
  NAMES = { "File" => "Datei", "Edit" => "Bearbeiten", "View" => "Ansicht", "Camera" => "Kamera",
            "Draw" => "Zeichnen", "Tools" => "Tools", "Window" => "Fenster",
            "Extensions" => "Erweiterungen", "Plugins" => "Erweiterungen", "Help" => "Hilfe" }.freeze

  def test_english_names_give_the_menu_in_either_language
    %i[english german].each do |locale|
      HostSim.start(version: "17.3.116", locale: locale, palette: false)
      NAMES.each do |english, german|
        shown = locale == :german ? german : (english == "Plugins" ? "Extensions" : english)
        menu = UI.menu(english)
        assert_equal shown, menu.path, "#{locale}: #{english}"
        text = "Mine #{english}"
        menu.add_item(text) { nil }
        assert HostSim.menu_item_command("#{shown}/#{text}"), "#{locale}: the item is on the menu bar's #{shown}"
      end
    end
  end

  def test_other_names_are_not_faked
    HostSim.start(version: "17.3.116", locale: :german, palette: false)
    ["Erweiterungen", "extensions", "Nowhere", "Plug-ins"].each do |name|
      error = assert_raises(HostSim::NotFaked, name) { UI.menu(name) }
      assert_equal "UI.menu(#{name.inspect}) is not faked by the host kit", error.message
    end
    HostSim.start(version: "17.3.116", menu: [["&File", [["&New", 57600]]]], palette: false)
    assert_equal "File", UI.menu("File").path
    assert_raises(HostSim::NotFaked, "a menu the kit's menu bar lacks") { UI.menu("Tools") }
    HostSim.start(version: "17.3.116", menu: nil, palette: false)
    assert_raises(HostSim::NotFaked, "no menu bar") { UI.menu("Extensions") }
  end
end
