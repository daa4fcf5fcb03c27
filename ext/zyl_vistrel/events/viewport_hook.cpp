#include "events/viewport_hook.h"

#include <map>

#include "core/timers.h"
#include "core/values.h"
#include "events/event_arguments.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "host/host_state.h"
#include "input/shortcut_map.h"

namespace zv {
namespace {

const UINT kReplayDelay = 10;  // milliseconds

// Every live view the hook is on, with the procedure it replaced there. A view stays
// until it is destroyed: one the host replaced by a newer view may still get messages,
// which go on to its own procedure (host.viewport_proc is the latest view's).
std::map<HWND, WNDPROC> hooked_views;

// The view is gone: it is forgotten, and so is the viewport handle when it named it.
LRESULT forget_view(HWND window, WNDPROC saved, UINT message, WPARAM wparam, LPARAM lparam) {
  hooked_views.erase(window);
  if (host.viewport == window) host.viewport = nullptr;
  return CallWindowProcW(saved, window, message, wparam, lparam);
}

bool key_is_down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// After a key went up with no menu bar: arm the replay of its shortcut, if it has one.
void arm_shortcut_replay(int vk) {
  if (GetMenu(host.main_window) != nullptr) return;
  ShortcutKey key;
  key.ctrl = key_is_down(VK_CONTROL);
  key.alt = key_is_down(VK_MENU);
  key.shift = key_is_down(VK_SHIFT);
  key.vk = static_cast<uint32_t>(vk);
  uint64_t command = find_shortcut_command(key);
  if (command == 0) return;
  // Only the latest release replays: a timer still pending from an earlier one would
  // otherwise fire early and send this command before its delay.
  cancel_timer(host.replay_timer);
  host.pending_shortcut_command = command;
  host.observed_command = 0;
  host.replay_timer = start_timer(kReplayDelay, replay_timer_proc);
}

// A null structure (anyone's SendMessageW) is passed on unread.
void check_border(WPARAM which, const STYLESTRUCT* change) {
  if (change == nullptr || static_cast<int>(which) == GWL_STYLE) return;
  bool before = (change->styleOld & WS_EX_CLIENTEDGE) != 0;
  bool after = (change->styleNew & WS_EX_CLIENTEDGE) != 0;
  if (before == after) return;
  VALUE state = from_bool(after);
  dispatch_event(Event::on_viewport_border_changed, 1, &state);
}

}  // namespace

LRESULT CALLBACK viewport_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto hooked = hooked_views.find(window);
  // Called for a window this hook is not on, by a procedure that kept it: nothing here
  // is that window's.
  if (hooked == hooked_views.end()) return 0;
  WNDPROC saved = hooked->second;
  if (message == WM_NCDESTROY) return forget_view(window, saved, message, wparam, lparam);
  if (window != host.viewport) return CallWindowProcW(saved, window, message, wparam, lparam);

  bool go_on = true;
  switch (message) {
    case WM_SIZE: {
      unsigned width = LOWORD(lparam), height = HIWORD(lparam);
      if (width != 0 || height != 0) {
        VALUE size[2] = {UINT2NUM(width), UINT2NUM(height)};
        dispatch_event(Event::on_viewport_size, 2, size);
      }
      break;
    }
    case WM_STYLECHANGED:
      check_border(wparam, reinterpret_cast<const STYLESTRUCT*>(lparam));
      break;
    case WM_KEYDOWN:
      go_on = raise_key_event(is_key_repeat(lparam) ? Event::on_key_extended : Event::on_key_down,
                              key_code(wparam));
      break;
    case WM_KEYUP: {
      int vk = key_code(wparam);
      go_on = raise_key_event(Event::on_key_up, vk);
      arm_shortcut_replay(vk);
      break;
    }
    case WM_MOUSEMOVE: {
      int x = low_signed(lparam), y = high_signed(lparam);
      host.viewport_mouse_pos[0] = x;
      host.viewport_mouse_pos[1] = y;
      if (host.viewport_mouse_outside) {
        host.viewport_mouse_outside = false;
        go_on = raise_point_event(Event::on_mouse_enter, x, y);
      } else {
        go_on = raise_point_event(Event::on_mouse_move, x, y);
      }
      break;
    }
    case WM_LBUTTONDOWN:
      go_on = raise_point_event(Event::on_lbutton_down, low_signed(lparam), high_signed(lparam));
      break;
    case WM_LBUTTONUP:
      go_on = raise_point_event(Event::on_lbutton_up, low_signed(lparam), high_signed(lparam));
      break;
    case WM_MOUSELEAVE:
      host.viewport_mouse_outside = true;
      go_on = raise_point_event(Event::on_mouse_leave, host.viewport_mouse_pos[0],
                          host.viewport_mouse_pos[1]);
      break;
  }
  // The observers may have changed the views meanwhile: the saved procedure is read again.
  hooked = hooked_views.find(window);
  if (go_on && hooked != hooked_views.end()) {
    return CallWindowProcW(hooked->second, window, message, wparam, lparam);
  }
  return 0;
}

bool hook_view(HWND view) {
  if (hooked_views.count(view) != 0) return true;
  WNDPROC saved = nullptr;
  if (!install_hook(view, viewport_hook, saved) || saved == nullptr) return false;
  hooked_views[view] = saved;
  host.viewport_proc = saved;
  return true;
}

bool viewport_hook_in_use() { return host.viewport_proc != nullptr; }

void replay_timer_proc(UINT_PTR id, int, const VALUE*) {
  if (id != host.replay_timer) return;  // superseded by a later release
  host.replay_timer = 0;
  if (host.pending_shortcut_command != host.observed_command) {
    SendMessageW(host.main_window, WM_COMMAND, static_cast<WPARAM>(host.pending_shortcut_command), 0);
  }
  host.pending_shortcut_command = 0;
  host.observed_command = 0;
}

}  // namespace zv
