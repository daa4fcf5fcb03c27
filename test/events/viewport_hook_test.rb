require "test_helper"
require "host"
require "observers"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

VIEWPORT_EVENTS = %i[swo_on_viewport_size swo_on_viewport_border_changed swp_on_key_down
                     swp_on_key_extended swp_on_key_up swp_on_mouse_enter swp_on_mouse_move
                     swp_on_mouse_leave swp_on_lbutton_down swp_on_lbutton_up].freeze

# Before any mouse move in this process: a leave reports the position (0, 0).
FIRST_LEAVE = begin
  first = Observers::Recorder.new(:first, *VIEWPORT_EVENTS)
  Zyl::Vistrel::Sketchup.add_observer(first)
  HostSim.send_message(HostSim.view, Msg::WM_MOUSELEAVE, 0, 0)
  Zyl::Vistrel::Sketchup.remove_observer(first)
  Observers.events(:first).tap { Observers.clear }
end

class ViewportHookTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup

  def setup
    @view = HostSim.view
    @answer = nil
    @observer = Observers::Recorder.new(:o, *VIEWPORT_EVENTS, answer: -> (*) { @answer })
    S.add_observer(@observer)
    Observers.clear
    HostSim.clear_messages(@view)
  end

  def teardown
    S.remove_observer(@observer)
  end

  def deliver(msg, wparam = 0, lparam = 0)
    HostSim.send_message(@view, msg, wparam, lparam)
  end

  def test_a_leave_before_any_move_reports_the_origin
    assert_equal [[:swp_on_mouse_leave, [0, 0]]], FIRST_LEAVE
  end

  def test_sizes
    deliver(Msg::WM_SIZE, 0, Msg.point(800, 600))
    deliver(Msg::WM_SIZE, 0, 0)
    deliver(Msg::WM_SIZE, 0, Msg.point(0, 70))
    deliver(Msg::WM_SIZE, 0, 0xFFFF_FFFF)
    assert_equal [[:swo_on_viewport_size, [800, 600]], [:swo_on_viewport_size, [0, 70]],
                  [:swo_on_viewport_size, [65535, 65535]]], Observers.events
  end

  def test_border_changes
    ex = HostSim.window_style(@view, Msg::GWL_EXSTYLE)
    HostSim.set_window_style(@view, Msg::GWL_EXSTYLE, ex | Msg::WS_EX_CLIENTEDGE)
    HostSim.set_window_style(@view, Msg::GWL_EXSTYLE, ex & ~Msg::WS_EX_CLIENTEDGE)
    HostSim.send_style_changed(@view, Msg::GWL_EXSTYLE, 0x10, 0x20)
    HostSim.send_style_changed(@view, Msg::GWL_STYLE, 0, Msg::WS_EX_CLIENTEDGE)
    expected = ex & Msg::WS_EX_CLIENTEDGE == 0 ? [[true], [false]] : [[false]]
    assert_equal expected, Observers.events.map(&:last)
  end

  def test_keys
    deliver(Msg::WM_KEYDOWN, 0x43, Msg.key_lparam)
    deliver(Msg::WM_KEYDOWN, 0x43, Msg.key_lparam(repeat: true))
    deliver(Msg::WM_KEYDOWN, 0x43, Msg.key_lparam(repeat: true))
    deliver(Msg::WM_KEYUP, 0x43, Msg.key_lparam(up: true))
    deliver(Msg::WM_KEYDOWN, 0x07, Msg.key_lparam)
    deliver(Msg::WM_KEYUP, 0x15, Msg.key_lparam(up: true))
    assert_equal [[:swp_on_key_down, ["c", 0x43]], [:swp_on_key_extended, ["c", 0x43]],
                  [:swp_on_key_extended, ["c", 0x43]], [:swp_on_key_up, ["c", 0x43]],
                  [:swp_on_key_down, [7, 7]], [:swp_on_key_up, ["hangul", 0x15]]], Observers.events
    assert_equal Encoding::UTF_8, Observers.events.first.last.first.encoding
  end

  def test_system_keys_pass_without_an_event
    deliver(Msg::WM_SYSKEYDOWN, 0x43, Msg.key_lparam)
    deliver(Msg::WM_SYSKEYUP, 0x43, Msg.key_lparam(up: true))
    assert_empty Observers.events
    assert_equal [Msg::WM_SYSKEYDOWN, Msg::WM_SYSKEYUP], Msg.received(@view) & [Msg::WM_SYSKEYDOWN, Msg::WM_SYSKEYUP]
  end

  def test_mouse
    deliver(Msg::WM_MOUSELEAVE)
    Observers.clear
    deliver(Msg::WM_MOUSEMOVE, 0, Msg.point(10, 20))
    deliver(Msg::WM_MOUSEMOVE, 0, Msg.point(-3, -4))
    deliver(Msg::WM_LBUTTONDOWN, 1, Msg.point(11, 21))
    deliver(Msg::WM_LBUTTONUP, 0, Msg.point(12, 22))
    deliver(Msg::WM_MOUSELEAVE)
    deliver(Msg::WM_MOUSEMOVE, 0, Msg.point(30, 40))
    assert_equal [[:swp_on_mouse_enter, [10, 20]], [:swp_on_mouse_move, [-3, -4]],
                  [:swp_on_lbutton_down, [11, 21]], [:swp_on_lbutton_up, [12, 22]],
                  [:swp_on_mouse_leave, [-3, -4]], [:swp_on_mouse_enter, [30, 40]]], Observers.events
  end

  # Each consumable message, consumed or passed on to the view's own procedure.
  def test_consumption_reaches_or_withholds_the_views_procedure
    consumable = [[Msg::WM_KEYDOWN, 0x41, Msg.key_lparam], [Msg::WM_KEYDOWN, 0x41, Msg.key_lparam(repeat: true)],
                  [Msg::WM_KEYUP, 0x41, Msg.key_lparam(up: true)], [Msg::WM_MOUSEMOVE, 0, Msg.point(1, 1)],
                  [Msg::WM_LBUTTONDOWN, 0, 0], [Msg::WM_LBUTTONUP, 0, 0], [Msg::WM_MOUSELEAVE, 0, 0]]
    consumable.each do |msg, w, l|
      @answer = 1
      HostSim.clear_messages(@view)
      assert_equal 0, deliver(msg, w, l)
      refute_includes Msg.received(@view), msg, format("0x%04x consumed", msg)
      @answer = true
      deliver(msg, w, l)
      assert_includes Msg.received(@view), msg, format("0x%04x passed on", msg)
    end
    @answer = 1
    HostSim.clear_messages(@view)
    deliver(Msg::WM_SIZE, 0, Msg.point(5, 5))
    assert_includes Msg.received(@view), Msg::WM_SIZE, "a notification is never withheld"
  end
end
