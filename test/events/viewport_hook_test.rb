require "test_helper"
require "host_kit/host"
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
  HostSim.send_message(HostSim.view, Win32::WM_MOUSELEAVE, 0, 0)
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
    deliver(Win32::WM_SIZE, 0, HostSim::Input.point(800, 600))
    deliver(Win32::WM_SIZE, 0, 0)
    deliver(Win32::WM_SIZE, 0, HostSim::Input.point(0, 70))
    deliver(Win32::WM_SIZE, 0, 0xFFFF_FFFF)
    assert_equal [[:swo_on_viewport_size, [800, 600]], [:swo_on_viewport_size, [0, 70]],
                  [:swo_on_viewport_size, [65535, 65535]]], Observers.events
  end

  def test_border_changes
    ex = HostSim.window_style(@view, Win32::GWL_EXSTYLE)
    HostSim.set_window_style(@view, Win32::GWL_EXSTYLE, ex | Win32::WS_EX_CLIENTEDGE)
    HostSim.set_window_style(@view, Win32::GWL_EXSTYLE, ex & ~Win32::WS_EX_CLIENTEDGE)
    HostSim.send_style_changed(@view, Win32::GWL_EXSTYLE, 0x10, 0x20)
    HostSim.send_style_changed(@view, Win32::GWL_STYLE, 0, Win32::WS_EX_CLIENTEDGE)
    expected = ex & Win32::WS_EX_CLIENTEDGE == 0 ? [[true], [false]] : [[false]]
    assert_equal expected, Observers.events.map(&:last)
  end

  def test_keys
    deliver(Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam)
    deliver(Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam(repeat: true))
    deliver(Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam(repeat: true))
    deliver(Win32::WM_KEYUP, 0x43, HostSim::Input.key_lparam(up: true))
    deliver(Win32::WM_KEYDOWN, 0x07, HostSim::Input.key_lparam)
    deliver(Win32::WM_KEYUP, 0x15, HostSim::Input.key_lparam(up: true))
    assert_equal [[:swp_on_key_down, ["c", 0x43]], [:swp_on_key_extended, ["c", 0x43]],
                  [:swp_on_key_extended, ["c", 0x43]], [:swp_on_key_up, ["c", 0x43]],
                  [:swp_on_key_down, [7, 7]], [:swp_on_key_up, ["hangul", 0x15]]], Observers.events
    assert_equal Encoding::UTF_8, Observers.events.first.last.first.encoding
  end

  def test_system_keys_pass_without_an_event
    deliver(Win32::WM_SYSKEYDOWN, 0x43, HostSim::Input.key_lparam)
    deliver(Win32::WM_SYSKEYUP, 0x43, HostSim::Input.key_lparam(up: true))
    assert_empty Observers.events
    assert_equal [Win32::WM_SYSKEYDOWN, Win32::WM_SYSKEYUP], HostSim.messages(@view).map(&:first) & [Win32::WM_SYSKEYDOWN, Win32::WM_SYSKEYUP]
  end

  def test_mouse
    deliver(Win32::WM_MOUSELEAVE)
    Observers.clear
    deliver(Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(10, 20))
    deliver(Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(-3, -4))
    deliver(Win32::WM_LBUTTONDOWN, 1, HostSim::Input.point(11, 21))
    deliver(Win32::WM_LBUTTONUP, 0, HostSim::Input.point(12, 22))
    deliver(Win32::WM_MOUSELEAVE)
    deliver(Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(30, 40))
    assert_equal [[:swp_on_mouse_enter, [10, 20]], [:swp_on_mouse_move, [-3, -4]],
                  [:swp_on_lbutton_down, [11, 21]], [:swp_on_lbutton_up, [12, 22]],
                  [:swp_on_mouse_leave, [-3, -4]], [:swp_on_mouse_enter, [30, 40]]], Observers.events
  end

  # Each consumable message, consumed or passed on to the view's own procedure.
  def test_consumption_reaches_or_withholds_the_views_procedure
    consumable = [[Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam], [Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam(repeat: true)],
                  [Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true)], [Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 1)],
                  [Win32::WM_LBUTTONDOWN, 0, 0], [Win32::WM_LBUTTONUP, 0, 0], [Win32::WM_MOUSELEAVE, 0, 0]]
    consumable.each do |msg, w, l|
      @answer = 1
      HostSim.clear_messages(@view)
      assert_equal 0, deliver(msg, w, l)
      refute_includes HostSim.messages(@view).map(&:first), msg, format("0x%04x consumed", msg)
      @answer = true
      deliver(msg, w, l)
      assert_includes HostSim.messages(@view).map(&:first), msg, format("0x%04x passed on", msg)
    end
    @answer = 1
    HostSim.clear_messages(@view)
    deliver(Win32::WM_SIZE, 0, HostSim::Input.point(5, 5))
    assert_includes HostSim.messages(@view).map(&:first), Win32::WM_SIZE, "a notification is never withheld"
  end
end
