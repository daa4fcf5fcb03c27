#include "events/shortcut_replay.h"

#include "core/timers.h"
#include "events/main_window_hook.h"
#include "host/host_state.h"
#include "input/shortcut_map.h"

namespace zv {
namespace {

// A command id the host sends itself; never taken for the host running a shortcut.
const uint64_t kIgnoredCommand = 24214;

// The one pending replay: its timer, its command, and the first command the host ran
// since its key went up (0 for none yet).
UINT_PTR replay_timer = 0;
uint64_t pending_command = 0;
uint64_t observed_command = 0;
// The command the host's accelerator ran (a WM_COMMAND whose high word is 1) since a key
// press last began in the view; 0 for none. An accelerator takes a key's press before
// the view sees it, so only the release reaches the view: a release whose shortcut is
// that command ends the host's own press, and its item must not run again (an item that
// took the menu bar away, as full screen does, would be undone).
uint64_t accelerated_command = 0;

bool key_is_down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

void replay(UINT_PTR, int, const VALUE*) {
  replay_timer = 0;
  uint64_t command = pending_command;
  bool ran_already = command == observed_command;
  pending_command = observed_command = 0;
  if (!ran_already) SendMessageW(host.main_window, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace

void reset_shortcut_replay() { accelerated_command = 0; }

void note_key_pressed() { accelerated_command = 0; }

void arm_shortcut_replay(int vk) {
  // The map first: most keys have no shortcut. Whether the menu is there is what the
  // main window's hook saw at its last position change, which every coming or going of
  // a menu leads to; only the modifiers are asked of the window system.
  if (!has_shortcut_key(static_cast<uint32_t>(vk)) || menu_bar_present()) return;
  ShortcutKey key;
  key.ctrl = key_is_down(VK_CONTROL);
  key.alt = key_is_down(VK_MENU);
  key.shift = key_is_down(VK_SHIFT);
  key.vk = static_cast<uint32_t>(vk);
  uint64_t command = find_shortcut_command(key);
  // The release of the press the host's accelerator ran: its item ran once already.
  uint64_t accelerated = accelerated_command;
  accelerated_command = 0;
  if (command == 0 || command == accelerated) return;
  // A timer still pending from an earlier release would otherwise fire early and send
  // this command before its delay.
  cancel_timer(replay_timer);
  pending_command = command;
  observed_command = 0;
  replay_timer = start_timer(kDeferredWorkDelay, replay);
  if (replay_timer == 0) pending_command = 0;  // no timer, no replay to wait for
}

void observe_command(WPARAM wparam) {
  uint64_t id = LOWORD(wparam);
  if (HIWORD(wparam) == 1) accelerated_command = id;
  if (id != kIgnoredCommand && pending_command != 0 && observed_command == 0) {
    observed_command = id;
  }
}

}  // namespace zv
