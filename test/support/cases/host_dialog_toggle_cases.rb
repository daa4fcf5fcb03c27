require "observers"
require "window_group_cases"

# Hosts before generation 16: their own dialogs, known by their captions in the host's
# language, are switched as a group with the host's toggle command; the tray commands
# do nothing. A test class includes this with WindowGroupCases and defines in
# `expected`: plain_captions (captions that are none of the host's, some of them close
# to one).
module HostDialogToggleCases
  # Two of the host's dialogs, by their captions in the host's language (Materials, Fog).
  def make_host_dialogs
    HostSim.host_dialog_captions.values_at(2, 9).map { |caption| HostSim.create_dialog(caption) }
  end

  # Whether a window was shown or hidden by itself (the toggle sends no WM_SHOWWINDOW).
  def shown_or_hidden_alone?(window)
    Msg.received(window).include?(WindowGroupCases::WM_SHOWWINDOW)
  end

  def test_the_host_dialogs_are_switched_with_one_toggle
    host_dialogs = make_host_dialogs
    plain = expected.fetch(:plain_captions).map { |caption| HostSim.create_dialog(caption) }
    all = host_dialogs + plain
    all.each { |d| HostSim.clear_messages(d) }

    assert_equal all.size, sketchup.show_dialogs(false)
    assert_equal 1, HostSim.toggles
    assert HostSim.host_dialogs_hidden?
    all.each { |d| refute visible?(d), HostSim.window_text(d) }
    host_dialogs.each { |d| refute shown_or_hidden_alone?(d), HostSim.window_text(d) }
    plain.each { |d| assert shown_or_hidden_alone?(d), HostSim.window_text(d) }

    assert_equal all.size, sketchup.show_dialogs(true)
    assert_equal 2, HostSim.toggles
    refute HostSim.host_dialogs_hidden?
    all.each { |d| assert visible?(d), HostSim.window_text(d) }
    host_dialogs.each { |d| refute shown_or_hidden_alone?(d), HostSim.window_text(d) }
  end

  def test_a_second_toggle_when_the_first_showed_the_host_dialogs
    materials, fog = make_host_dialogs
    # The user hid them from the menu and opened one again.
    HostSim.toggle_host_dialogs
    HostSim.show_window(materials, WindowGroupCases::SW_SHOWNA)
    HostSim.clear_messages(HostSim.main_window)

    assert_equal 1, sketchup.show_dialogs(false)
    assert_equal 2, HostSim.toggles
    refute visible?(materials)
    refute visible?(fog)
  end

  def test_a_second_toggle_when_the_first_hid_the_host_dialogs
    materials, fog = make_host_dialogs
    assert_equal 2, sketchup.show_dialogs(false)
    # The user showed them from the menu and closed one.
    HostSim.toggle_host_dialogs
    HostSim.show_window(materials, WindowGroupCases::SW_HIDE)
    HostSim.clear_messages(HostSim.main_window)

    assert_equal 1, sketchup.show_dialogs(true), "the visible one is skipped"
    assert_equal 2, HostSim.toggles
    assert visible?(materials)
    assert visible?(fog)
  end

  def test_the_host_dialogs_are_closed_without_the_toggle
    materials, fog = make_host_dialogs
    assert_equal 2, sketchup.show_dialogs(false)
    HostSim.clear_messages(HostSim.main_window)
    visible = HostSim.create_dialog(HostSim.host_dialog_captions.first)

    assert_equal 3, sketchup.close_dialogs
    assert_equal 0, HostSim.toggles
    HostSim.pump(20)
    [materials, fog, visible].each { |d| refute HostSim.window?(d) }
  end

  def test_the_tray_commands_do_nothing
    floating = HostSim.create_floating_tray
    docked = HostSim.create_docked_tray
    slider = HostSim.create_tray_slider
    windows = [floating[:frame], floating[:tray], docked[:tray], slider]

    assert_equal 0, sketchup.show_trays(false)
    assert_equal 0, sketchup.show_dialogs(false)
    windows.each { |w| assert visible?(w) }
    assert_equal 0, sketchup.close_trays
    assert_equal 0, sketchup.close_dialogs
    HostSim.pump(20)
    windows.each { |w| assert visible?(w) }
    refute_includes Msg.received(HostSim.main_window), Msg::WM_SIZE
  end
end
