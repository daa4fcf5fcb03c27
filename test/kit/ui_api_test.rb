require "test_helper"
require "host_kit/host"

# The host API a window plug-in calls beside the menus, as the kit fakes it: what a
# test can observe of each.
HostSim.start(version: "17.3.116", palette: false, defaults: { "Mine" => { "size" => 3 } })

class UiApiTest < Minitest::Test
  I = HostSim::Input
  S = HostSim::Screen

  def setup
    S.forget
  end

  def test_timers_fire_in_the_message_loop_once_or_again
    fired = []
    once = UI.start_timer(0) { fired << :once }
    again = UI.start_timer(0.01, true) { fired << :again }
    assert_empty fired, "not before the message loop runs"
    HostSim.pump(80)
    assert_equal 1, fired.count(:once)
    assert_operator fired.count(:again), :>=, 2
    UI.stop_timer(again)
    seen = fired.size
    HostSim.pump(40)
    assert_equal seen, fired.size, "stopped"
    refute_equal once, again
    _, err = capture_io do
      UI.start_timer(0) { raise "tick broke" }
      HostSim.pump(30)
    end
    assert_match(/\AError in timer \d+: RuntimeError: tick broke\n/, err)
    assert_equal ["tick broke"], HostSim.timer_errors.map { |_, e| e.message }
    assert_raises(ArgumentError) { UI.start_timer(1) }
  end

  def test_message_boxes_are_recorded_and_answered
    assert_equal IDOK, UI.messagebox("Saved")
    assert_equal IDYES, UI.messagebox("Go on?", MB_YESNO)
    HostSim.answer_message_box(IDNO, IDCANCEL)
    assert_equal [IDNO, IDCANCEL], [UI.messagebox("Again?", MB_YESNO), UI.messagebox("Which?", MB_YESNOCANCEL)]
    assert_equal IDRETRY, UI.messagebox("Failed", MB_RETRYCANCEL)
    assert_equal ["Saved", "Go on?", "Again?", "Which?", "Failed"], S.message_boxes.map(&:first)
  end

  # A validation proc that grays an item keeps both the click and the shortcut from
  # running it; a command's texts, block and proc make the item.
  def test_validation_procs_and_commands
    state = MF_ENABLED
    ran = []
    menu = UI.menu("Tools").add_submenu("Focus")
    id = menu.add_item("Toggle") { ran << :toggle }
    assert_equal id, menu.set_validation_proc(id) { state }
    command = UI::Command.new("By Command") { ran << :command }
    command.tooltip = "Runs it"
    command.set_validation_proc { state }
    menu.add_item(command)
    HostSim.add_shortcut("Ctrl+Shift+T", "Tools/Focus/Toggle")
    I.click_menu_item("Tools/Focus/Toggle")
    I.click_menu_item("Tools/Focus/By Command")
    I.press_key("Ctrl+Shift+T")
    assert_equal %i[toggle command toggle], ran
    state = MF_GRAYED
    %w[Toggle By\ Command].each do |text|
      error = assert_raises(RuntimeError) { I.click_menu_item("Tools/Focus/#{text}") }
      assert_equal "Tools/Focus/#{text} is grayed: a user cannot click it", error.message
    end
    I.press_key("Ctrl+Shift+T")
    state = MF_CHECKED
    I.click_menu_item("Tools/Focus/Toggle")
    assert_equal %i[toggle command toggle toggle], ran, "checked is still enabled"
    assert_raises(ArgumentError) { UI::Command.new("No block") }
  end

  def test_a_toolbar_shown_is_a_floating_toolbar_of_its_name
    ran = []
    toolbar = UI::Toolbar.new("Focus Tools")
    toolbar.add_item(UI::Command.new("Go") { ran << :go }).add_separator
    assert_equal(-1, toolbar.get_last_state)
    refute_includes S.other_windows, "Focus Tools"
    toolbar.show
    assert_includes S.other_windows, "Focus Tools"
    assert toolbar.visible?
    assert_equal 1, toolbar.get_last_state
    toolbar.click(0)
    assert_equal [:go], ran
    assert_raises(ArgumentError) { toolbar.click(1) }
    toolbar.hide
    refute_includes S.other_windows, "Focus Tools"
    assert_equal 0, toolbar.get_last_state
    assert_raises(TypeError) { toolbar.add_item("Go") }
  end

  def test_an_html_dialog_is_a_window_of_its_title_with_its_callbacks
    dialog = UI::HtmlDialog.new(dialog_title: "Focus Settings", width: 320, height: 200, left: 40, top: 30)
    closed = []
    dialog.set_on_closed { closed << :closed }
    dialog.add_action_callback("apply") { |_context, value| value * 2 }
    dialog.set_html("<p>Settings</p>")
    refute dialog.visible?
    dialog.show
    assert dialog.visible?
    assert_includes S.other_windows, "Focus Settings"
    assert_equal [40, 30, 360, 230], HostSim.window_rect(dialog.window)
    dialog.set_size(400, 300)
    assert_equal [40, 30, 440, 330], HostSim.window_rect(dialog.window)
    assert_equal 42, dialog.call_action(:apply, 21)
    assert_raises(ArgumentError) { dialog.call_action("missing") }
    dialog.execute_script("update(1)")
    assert_equal ["update(1)"], dialog.scripts
    assert_equal "<p>Settings</p>", dialog.html
    window = dialog.window
    assert_nil dialog.close
    refute HostSim.window?(window)
    refute_includes S.other_windows, "Focus Settings"
    assert_equal [:closed], closed
    dialog.show
    assert dialog.visible?, "shown again in a new window"
  ensure
    dialog&.close
  end

  def test_defaults_are_kept_for_read_default
    assert_equal 3, Sketchup.read_default("Mine", "size")
    assert_nil Sketchup.read_default("Mine", "other")
    assert_equal :none, Sketchup.read_default("Other", "size", :none)
    value = [1, "two"]
    assert_equal true, Sketchup.write_default("Mine", "list", value)
    value << 3
    assert_equal [1, "two"], Sketchup.read_default("Mine", "list"), "a copy of what was written"
  end

  def test_the_active_model_is_one_with_observers_and_a_view
    model = Sketchup.active_model
    assert_same model, Sketchup.active_model
    observer = Object.new
    assert model.add_observer(observer)
    refute model.add_observer(observer)
    assert_equal [observer], model.observers
    assert model.remove_observer(observer)
    refute model.remove_observer(observer)
    view = model.active_view
    assert_same view, Sketchup.active_model.active_view
    assert_equal S.view_size, [view.vpwidth, view.vpheight]
    I.resize_main_window(700, 500)
    assert_equal S.view_size, [view.vpwidth, view.vpheight], "the view's size now"
    assert_same view, view.invalidate
    assert_equal 1, view.redraws
  end
end
