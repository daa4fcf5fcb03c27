require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "observers"
require "stringio"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

class MainWindowHookTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup
  GWLP_ID = -12
  EVENTS = %i[swo_on_menu_bar_changed swo_on_switch_full_screen swo_on_size_move
              swo_on_enter_size_move swo_on_exit_size_move].freeze

  def setup
    @main = HostSim.main_window
    @observer = Observers::Recorder.new(:o, *EVENTS, :swp_on_mouse_move, answer: 1)
    S.add_observer(@observer)
    Observers.clear
  end

  def teardown
    S.remove_observer(@observer)
    HostSim.set_menu(@main, HostSim.menu_bar) if HostSim.get_menu(@main).nil?
  end

  def test_menu_bar_removed_and_restored
    menu = HostSim.menu_bar
    HostSim.set_menu(@main, nil)
    assert_equal [[:swo_on_menu_bar_changed, [false]]], Observers.events
    HostSim.move_window(@main, 10, 10, 800, 600)
    assert_equal 1, Observers.events.size, "no menu, no further event"

    HostSim.set_menu(@main, menu)
    assert_equal [:swo_on_menu_bar_changed, [true]], Observers.events.last
    other = HostSim.build_menu([["&Other", 1]])
    HostSim.set_menu(@main, other)
    assert_equal 2, Observers.events.size, "any menu counts as present"
    HostSim.set_menu(@main, nil)
    HostSim.set_menu(@main, menu)
    assert_equal [[false], [true], [false], [true]], Observers.events.map(&:last)
  end

  # A top-level window's menu handle is its GWLP_ID: setting it takes the menu away (or
  # gives it back) with no frame change, so the hook sees it at the next move. The
  # rebuild then reads the shortcut list as it is at that move, and the replay stops
  # once the menu is back.
  def test_a_menu_taken_without_a_frame_change_is_seen_at_the_next_move
    menu = HostSim.menu_bar
    shortcuts = HostSim.config[:shortcuts]
    HostSim.configure(shortcuts: ["Ctrl+Q\tEdit/Paste"])
    Zyl::Vistrel::Window.set_long(@main, GWLP_ID, 0)
    assert_nil HostSim.get_menu(@main), "the window has no menu now"
    assert_empty Observers.events, "no position change yet"
    HostSim.move_window(@main, 12, 14, 800, 600)
    assert_equal [[:swo_on_menu_bar_changed, [false]]], Observers.events
    assert_equal [HostSim.command_id("Edit/Paste")], replayed(0x51), "the map was rebuilt at the move"

    Zyl::Vistrel::Window.set_long(@main, GWLP_ID, menu)
    assert_equal menu, HostSim.get_menu(@main)
    HostSim.move_window(@main, 10, 10, 800, 600)
    assert_equal [[false], [true]], Observers.events.map(&:last)
    assert_empty replayed(0x51), "no replay with the menu back"
  ensure
    HostSim.configure(shortcuts: shortcuts)
  end

  # The host's commands after Ctrl and `vk` are released in the view, once a replay had
  # time to fire.
  def replayed(vk)
    HostSim.clear_messages(@main)
    HostSim.set_key_down(VK_CONTROL, true)
    HostSim.send_message(HostSim.view, Win32::WM_KEYUP, vk, HostSim::Input.key_lparam(up: true))
    HostSim.set_key_down(VK_CONTROL, false)
    HostSim.pump(40)
    HostSim.commands
  end

  def test_a_nested_menu_change_raises_nothing_twice
    nested = Observers::Recorder.new(:nested, :swo_on_menu_bar_changed, answer: lambda { |state|
      HostSim.move_window(@main, 20, 20, 810, 610) unless state
    })
    S.add_observer(nested)
    HostSim.set_menu(@main, nil)
    assert_equal [[:swo_on_menu_bar_changed, [false]]], Observers.events(:nested)
  ensure
    S.remove_observer(nested)
  end

  def test_caption_changes
    base = HostSim.window_style(@main, Win32::GWL_STYLE)
    cases = [
      [base | Win32::WS_CAPTION, base & ~Win32::WS_BORDER, [true]],
      [base & ~Win32::WS_BORDER, base | Win32::WS_CAPTION, [false]],
      [base & ~Win32::WS_CAPTION, base | Win32::WS_CAPTION, [false]],
      [base | Win32::WS_CAPTION, base & ~Win32::WS_CAPTION, [true]],
      [base | Win32::WS_CAPTION, base | Win32::WS_CAPTION, nil],
      [base & ~Win32::WS_DLGFRAME, base & ~Win32::WS_BORDER, nil],
      [base & ~Win32::WS_CAPTION, base & ~Win32::WS_DLGFRAME, nil],
    ]
    cases.each do |old_style, new_style, expected|
      Observers.clear
      HostSim.send_style_changed(@main, Win32::GWL_STYLE, old_style & 0xFFFFFFFF, new_style & 0xFFFFFFFF)
      assert_equal(expected ? [[:swo_on_switch_full_screen, expected]] : [], Observers.events,
                   format("%08x -> %08x", old_style, new_style))
    end
    Observers.clear
    HostSim.send_style_changed(@main, Win32::GWL_EXSTYLE, Win32::WS_CAPTION, 0)
    assert_empty Observers.events, "extended styles are not the caption"
  end

  def test_a_real_style_change_raises_the_event
    style = HostSim.window_style(@main, Win32::GWL_STYLE)
    HostSim.set_window_style(@main, Win32::GWL_STYLE, style & ~Win32::WS_CAPTION)
    HostSim.set_window_style(@main, Win32::GWL_STYLE, style)
    assert_equal [[true], [false]], Observers.events.map(&:last)
  end

  def test_size_and_move_events
    result, rect = HostSim.send_rect_message(@main, Win32::WM_SIZING, 8, [100, 50, 900, 650])
    assert_equal [100, 50, 900, 650], rect, "the drag rectangle is left as it is"
    HostSim.send_rect_message(@main, Win32::WM_MOVING, 0, [-20, -10, 80, 90])
    HostSim.move_window(@main, 30, 40, 700, 500)
    HostSim.send_message(@main, Win32::WM_ENTERSIZEMOVE, 0, 0)
    HostSim.send_message(@main, Win32::WM_EXITSIZEMOVE, 0, 0)
    assert_equal [[:swo_on_size_move, [100, 50, 800, 600]], [:swo_on_size_move, [-20, -10, 100, 100]],
                  [:swo_on_enter_size_move, [30, 40, 700, 500]], [:swo_on_exit_size_move, [30, 40, 700, 500]]],
                 Observers.events
    assert_kind_of Integer, result
  end

  def test_every_message_returns_what_the_host_returned
    # A second frame of the same class, not hooked, answers as the host would.
    twin = HostSim.create_main_frame(HostSim::MAIN_FRAME_CLASS + "twin", HostSim::MAIN_FRAME_CAPTION, nil)
    [[0x000E, 0, 0], [Win32::WM_ENTERSIZEMOVE, 0, 0], [0x0084, 0, HostSim::Input.point(300, 300)]].each do |msg, w, l|
      assert_equal HostSim.send_message(twin, msg, w, l), HostSim.send_message(@main, msg, w, l), msg
    end
    assert_equal HostSim.send_rect_message(twin, Win32::WM_SIZING, 8, [0, 0, 10, 10]).first,
                 HostSim.send_rect_message(@main, Win32::WM_SIZING, 8, [0, 0, 10, 10]).first
    refute_empty Observers.events, "the observer answered 1"
  ensure
    HostSim.destroy_window(twin) if twin
  end

  def test_a_new_view_window_becomes_the_hooked_viewport
    old_view = HostSim.view
    new_view = HostSim.create_view
    refute_equal old_view, new_view
    size_observer = Observers::Recorder.new(:size, :swo_on_viewport_size)
    S.add_observer(size_observer)
    assert_equal HostSim.window_long_ptr(old_view, GWLP_WNDPROC), HostSim.window_long_ptr(new_view, GWLP_WNDPROC),
                 "the new view's procedure is the viewport hook"
    HostSim.send_message(new_view, Win32::WM_SIZE, 0, HostSim::Input.point(123, 45))
    assert_equal [[:swo_on_viewport_size, [123, 45]]], Observers.events(:size)
    HostSim.send_message(@main, Win32::WM_PARENTNOTIFY, 2, old_view)
    HostSim.send_message(new_view, Win32::WM_SIZE, 0, HostSim::Input.point(124, 46))
    assert_equal 2, Observers.events(:size).size, "a destroy notice changes nothing"
  ensure
    S.remove_observer(size_observer)
  end

  # The host may announce the view again (the library loaded while the host was still
  # creating it): the view stays hooked once.
  def test_a_second_creation_notice_for_the_hooked_view_changes_nothing
    view = HostSim.view
    hooked = HostSim.window_long_ptr(view, GWLP_WNDPROC)
    size_observer = Observers::Recorder.new(:size, :swo_on_viewport_size)
    S.add_observer(size_observer)
    HostSim.send_message(@main, Win32::WM_PARENTNOTIFY, Win32::WM_CREATE, view)
    assert_equal hooked, HostSim.window_long_ptr(view, GWLP_WNDPROC)
    HostSim.clear_messages(view)
    HostSim.send_message(view, Win32::WM_SIZE, 0, HostSim::Input.point(77, 66))
    assert_equal [Win32::WM_SIZE], HostSim.messages(view).map(&:first), "the view's own procedure, once"
    assert_equal [[:swo_on_viewport_size, [77, 66]]], Observers.events(:size)
  ensure
    S.remove_observer(size_observer)
  end
end

# A host whose shortcut list or string table raises while the menu bar goes.
class MainWindowHookHostErrorsTest < Minitest::Test
  S = Zyl::Vistrel::Sketchup

  def test_a_failing_rebuild_is_reported_and_the_host_still_gets_its_messages
    main = HostSim.main_window
    observer = Observers::Recorder.new(:o, :swo_on_menu_bar_changed, :swp_on_key_up)
    S.add_observer(observer)
    [{ shortcuts: RuntimeError.new("no shortcuts today") },
     { strings: IOError.new("strings file missing") }].each do |broken|
      Observers.clear
      HostSim.configure(**broken)
      stderr = $stderr
      $stderr = StringIO.new
      HostSim.clear_messages(main)
      HostSim.set_menu(main, nil)
      report = $stderr.string
      $stderr = stderr
      assert_match(/no shortcuts today|strings file missing/, report)
      assert_includes HostSim.messages(main).map(&:first), Win32::WM_WINDOWPOSCHANGED, "the host got the message"
      HostSim.set_key_down(0x11, true)
      HostSim.send_message(HostSim.view, Win32::WM_KEYUP, 0x43, HostSim::Input.key_lparam(up: true))
      HostSim.set_key_down(0x11, false)
      HostSim.pump(40)
      assert_empty HostSim.commands, "no shortcuts to replay"
      HostSim.set_menu(main, HostSim.menu_bar)
      assert_equal [[:swo_on_menu_bar_changed, [false]], [:swp_on_key_up, ["c", 0x43]],
                    [:swo_on_menu_bar_changed, [true]]], Observers.events
    end
  ensure
    HostSim.configure(shortcuts: HostSim::Locales.defaults(:english)[:shortcuts],
                      strings: HostSim::Locales.defaults(:english)[:strings])
    S.remove_observer(observer)
  end
end
