require "test_helper"
require "host_kit_test"

# What a plug-in's test reads of what reached the host's own windows, with the library
# loaded and an observer consuming some of it; and the actions beside keys and clicks.
HostSim.start(version: "17.3.116", palette: false, dialogs: ["Entity Info"])
require "zyl_vistrel"

class ActionsTest < Minitest::Test
  include Win32
  I = HostSim::Input
  S = HostSim::Screen

  # Keeps F1 and, while `clicks` is set, left clicks from the host.
  class Keeper
    attr_accessor :clicks

    def swp_on_key_down(key, _vk)
      key == "f1" ? 1 : nil
    end

    def swp_on_lbutton_down(_x, _y)
      clicks ? 1 : nil
    end
  end

  KEEPER = Keeper.new
  Zyl::Vistrel::Sketchup.add_observer(KEEPER)

  def setup
    S.forget
    KEEPER.clicks = false
  end

  def test_what_the_observer_consumed_did_not_reach_the_host
    I.press_key("F1")
    I.press_key("F2")
    refute S.got_key?("F1"), "consumed going down"
    assert S.got_key?("F2")
    assert_equal [[:up, 0x70], [:down, 0x71], [:up, 0x71]], S.received_keys
    I.click(10, 20)
    assert S.got_click?
    S.forget
    KEEPER.clicks = true
    I.click(10, 20)
    refute S.got_click?
    assert_equal [[:left_up, 10, 20]], S.received_clicks
    I.press_key("Alt+J")
    assert_equal [[:sys_down, VK_MENU], [:sys_down, 0x4A], [:sys_up, 0x4A], [:up, VK_MENU]], S.received_keys
  end

  def test_a_dialog_opened_mid_test_found_by_caption_and_given_the_focus
    dialog = HostSim.create_dialog("Focus Settings")
    assert_equal dialog, S.window_with_caption("Focus Settings")
    assert_equal HostSim.windows.fetch(:main_window), S.window_with_caption(/ - SketchUp\z/)
    assert_nil S.window_with_caption("Nowhere")
    I.within(dialog) do
      I.press_key("Escape")
      I.type_text("Ab 1")
      I.click(3, 4)
    end
    chars = HostSim.messages(dialog).select { |m, _, _| m == I::WM_CHAR }.map { |_, w, _| w }
    assert_equal "Ab 1".unpack("U*"), chars
    assert S.got_key?("Escape", window: dialog)
    assert_includes S.received_keys(window: dialog), [:down, VK_SHIFT], "A with Shift"
    assert S.got_click?(window: dialog)
    refute S.got_key?("Escape"), "the view got none of it"
    refute S.got_click?
    left, top, = HostSim.window_rect(dialog)
    assert_equal [left, top, left + 300, top + 200], I.resize_window(dialog, 300, 200)
    assert_raises(ArgumentError) { I.within(0) { nil } }
  ensure
    HostSim.destroy_window(dialog) if dialog
  end

  def test_double_click_drag_and_wheel
    I.double_click(5, 6)
    assert_equal %i[left_down left_up left_double left_up], S.received_clicks.map(&:first)
    S.forget
    I.drag([10, 10], [50, 30], steps: 2)
    moves = HostSim.messages(HostSim.view).select { |m, _, _| m == WM_MOUSEMOVE }.map { |_, w, l| [w, l] }
    assert_equal [[0, I.point(10, 10)], [MK_LBUTTON, I.point(30, 20)], [MK_LBUTTON, I.point(50, 30)]], moves
    assert_equal [[:left_down, 10, 10], [:left_up, 50, 30]], S.received_clicks
    I.scroll(-2, x: 4, y: 5)
    wheel = HostSim.messages(HostSim.view).find { |m, _, _| m == I::WM_MOUSEWHEEL }
    left, top, = HostSim.window_rect(HostSim.view)
    assert_equal [(-240 & 0xFFFF) << 16, I.point(left + 4, top + 5)], wheel.drop(1)
  end

  def test_a_state_difference_names_the_keys_that_differ
    before = S.state
    HostSim.show_window(HostSim.windows.fetch(:status_bar), SW_HIDE)
    diff = S.difference(before, S.state)
    assert_equal [:status_bar], diff.keys
    assert_equal [true, false], diff[:status_bar]
    error = assert_raises(Minitest::Assertion) { assert_same_state(before, S.state, "as before") }
    assert_equal "as before\nthe state differs in 1 of #{before.size} keys:\n  status_bar: expected true, got false",
                 error.message
    HostSim.show_window(HostSim.windows.fetch(:status_bar), SW_SHOWNOACTIVATE)
    assert_same_state before
  end
end
