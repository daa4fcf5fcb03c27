require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "observers"

HostSim.start(version: "17.3.116", locale: :english)
require "zyl_vistrel"

# The host's shortcuts keep working in the view while the main window has no menu.
class ShortcutReplayTest < Minitest::Test
  include Win32
  COPY = HostSim.command_id("Edit/Copy")
  PASTE = HostSim.command_id("Edit/Paste")

  def setup
    @main = HostSim.main_window
    @view = HostSim.view
    (0..255).each { |k| HostSim.set_key_down(k, false) }
    HostSim.set_menu(@main, nil)
    HostSim.pump(30)
    HostSim.clear_messages(@main)
  end

  def teardown
    (0..255).each { |k| HostSim.set_key_down(k, false) }
    HostSim.set_menu(@main, HostSim.menu_bar)
  end

  def release(vk)
    HostSim.send_message(@view, Win32::WM_KEYDOWN, vk, HostSim::Input.key_lparam)
    HostSim.send_message(@view, Win32::WM_KEYUP, vk, HostSim::Input.key_lparam(up: true))
  end

  def test_ctrl_held_and_c_released_sends_copy_once_a_little_later
    HostSim.set_key_down(VK_CONTROL, true)
    release(VK_C)
    assert_empty HostSim.commands, "nothing is sent at once"
    HostSim.pump(100)
    assert_equal [COPY], HostSim.commands
  end

  def test_ctrl_released_first_means_a_plain_c
    HostSim.set_key_down(VK_CONTROL, true)
    HostSim.send_message(@view, Win32::WM_KEYDOWN, VK_C, HostSim::Input.key_lparam)
    HostSim.set_key_down(VK_CONTROL, false)
    HostSim.send_message(@view, Win32::WM_KEYUP, VK_C, HostSim::Input.key_lparam(up: true))
    HostSim.pump(60)
    assert_empty HostSim.commands
  end

  # With the menu bar shown the host's accelerator takes a shortcut's press before the
  # view sees it (the view gets only the release) and runs the item: a WM_COMMAND whose
  # high word is 1. An item that took the menu bar away (full screen) must not run
  # again as the key comes up; a press that begins in the view is the library's again.
  def test_the_release_of_a_press_the_hosts_accelerator_ran_is_not_replayed
    HostSim.set_key_down(VK_CONTROL, true)
    HostSim.set_key_down(VK_C, true)
    HostSim.send_message(@main, Win32::WM_COMMAND, (1 << 16) | COPY, 0)
    HostSim.send_message(@view, Win32::WM_KEYUP, VK_C, HostSim::Input.key_lparam(up: true))
    HostSim.pump(60)
    assert_equal [COPY], HostSim.commands, "the host's accelerator ran it once"
    HostSim.clear_messages(@main)
    # An accelerator's command, then a press that begins in the view.
    HostSim.send_message(@main, Win32::WM_COMMAND, (1 << 16) | COPY, 0)
    HostSim.clear_messages(@main)
    release(VK_C)
    HostSim.pump(60)
    assert_equal [COPY], HostSim.commands, "the press in the view replays"
    # A command sent another way than by the accelerator (a menu click) is no press.
    HostSim.clear_messages(@main)
    HostSim.send_message(@main, Win32::WM_COMMAND, COPY, 0)
    HostSim.clear_messages(@main)
    HostSim.send_message(@view, Win32::WM_KEYUP, VK_C, HostSim::Input.key_lparam(up: true))
    HostSim.pump(60)
    assert_equal [COPY], HostSim.commands, "a release after a menu click replays"
  end

  # The command is the low word of wParam, whatever the high word says: 1 for an
  # accelerator, a notification code for a control.
  def test_not_sent_when_the_host_ran_the_command_meanwhile
    [0, 1 << 16, 0x0300 << 16].each do |high_word|
      HostSim.clear_messages(@main)
      HostSim.set_key_down(VK_CONTROL, true)
      release(VK_C)
      HostSim.send_message(@main, Win32::WM_COMMAND, high_word | COPY, 0)
      HostSim.pump(60)
      assert_equal [COPY], HostSim.commands, format("high word %#x", high_word >> 16)
    end
  end

  # The modifiers are read as the system reports them for either hand (VK_CONTROL,
  # VK_MENU, VK_SHIFT), never for one side only.
  def test_modifier_combinations
    shortcut = lambda do |keys|
      path = HostSim.config[:shortcuts].find { |s| s.start_with?("#{keys}\t") }.split("\t").last
      HostSim.command_id(path)
    end
    [[[VK_CONTROL], VK_C, COPY],
     [[VK_CONTROL, VK_SHIFT], 0x53, shortcut.call("Ctrl+Shift+S")],
     [[VK_CONTROL, VK_MENU, VK_SHIFT], 0x47, shortcut.call("Ctrl+Alt+Shift+G")],
     [[VK_SHIFT], 0x41, shortcut.call("Shift+A")],
     [[VK_MENU], 0x44, shortcut.call("Alt+D")]].each do |held, vk, command|
      HostSim.clear_messages(@main)
      held.each { |k| HostSim.set_key_down(k, true) }
      release(vk)
      held.each { |k| HostSim.set_key_down(k, false) }
      HostSim.pump(60)
      assert_equal [command], HostSim.commands, "#{held.map { |k| format('%#x', k) }} + #{format('%#x', vk)}"
    end
  end

  # Releases that come faster than the replay delay: only the latest one's timer is left,
  # so its command waits its full delay. (Timers are only dispatched while pumping, so the
  # sleeps let the earlier timers fall due without firing.)
  def test_a_later_release_replaces_the_pending_replay_and_waits_its_own_delay
    HostSim.set_key_down(VK_CONTROL, true)
    release(VK_C)
    sleep 0.03
    release(VK_V)
    sleep 0.03
    release(0x41)
    HostSim.pump(0)
    assert_empty HostSim.commands, "nothing sent before the latest release's delay"
    HostSim.pump(80)
    assert_equal [HostSim.command_id("Edit/Select All")], HostSim.commands
  end

  def test_sent_when_the_host_ran_another_command
    HostSim.set_key_down(VK_CONTROL, true)
    release(VK_C)
    HostSim.send_message(@main, Win32::WM_COMMAND, 24214, 0)
    HostSim.send_message(@main, Win32::WM_COMMAND, PASTE, 0)
    HostSim.send_message(@main, Win32::WM_COMMAND, COPY, 0)
    HostSim.pump(60)
    assert_equal [24214, PASTE, COPY, COPY], HostSim.commands, "only the first other command counts"
  end

  def test_a_second_release_before_the_timer_replays_the_latest_only
    HostSim.set_key_down(VK_CONTROL, true)
    release(VK_C)
    release(VK_V)
    HostSim.pump(80)
    assert_equal [PASTE], HostSim.commands
  end

  def test_no_replay_while_the_menu_is_there
    HostSim.set_menu(@main, HostSim.menu_bar)
    HostSim.set_key_down(VK_CONTROL, true)
    release(VK_C)
    HostSim.pump(60)
    assert_empty HostSim.commands
  end

  def test_a_consumed_key_release_still_replays
    consumer = Observers::Recorder.new(:consumer, :swp_on_key_up, :swp_on_key_down, answer: 1)
    Zyl::Vistrel::Sketchup.add_observer(consumer)
    HostSim.clear_messages(@view)
    HostSim.set_key_down(VK_CONTROL, true)
    release(VK_C)
    HostSim.pump(60)
    assert_equal [COPY], HostSim.commands
    refute_includes HostSim.messages(@view).map(&:first), Win32::WM_KEYUP
  ensure
    Zyl::Vistrel::Sketchup.remove_observer(consumer)
  end
end
