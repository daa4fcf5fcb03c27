#include "events/main_window_hook.h"

#include <shlwapi.h>

#include "core/values.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "events/viewport_hook.h"
#include "host/full_screen_style.h"
#include "host/host_state.h"
#include "host/window_queries.h"
#include "input/shortcut_map.h"

namespace zv {
namespace {

// A command id the host sends itself; never taken for the host running a shortcut.
const uint64_t kIgnoredCommand = 24214;

void raise_state(Event event, bool state) {
  VALUE argument = from_bool(state);
  dispatch_event(event, 1, &argument);
}

void raise_rect(Event event, const RECT& r) {
  VALUE arguments[4] = {INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right - r.left),
                        INT2NUM(r.bottom - r.top)};
  dispatch_event(event, 4, arguments);
}

// The state changes before the rebuild and the event, so a nested check sees it.
void check_menu_bar(HWND window) {
  if (GetMenu(window) == nullptr && host.menu_bar_present) {
    host.menu_bar_present = false;
    rebuild_shortcut_map();
    raise_state(Event::on_menu_bar_changed, false);
  } else if (GetMenu(window) != nullptr && !host.menu_bar_present) {
    host.menu_bar_present = true;
    raise_state(Event::on_menu_bar_changed, true);
  }
}

// The structures come from the window system, or from anyone's SendMessageW with a
// null pointer, which is passed on unread.
void check_caption(WPARAM which, const STYLESTRUCT* change) {
  if (change == nullptr || static_cast<int>(which) == GWL_EXSTYLE) return;
  bool before = has_caption(change->styleOld), after = has_caption(change->styleNew);
  if (before && !after) raise_state(Event::on_switch_full_screen, true);
  if (!before && after) raise_state(Event::on_switch_full_screen, false);
}

void observe_command(WPARAM wparam) {
  uint64_t id = LOWORD(wparam);
  if (id != kIgnoredCommand && host.pending_shortcut_command != 0 && host.observed_command == 0) {
    host.observed_command = id;
  }
}

void adopt_new_view(HWND child) {
  if (!ClassName(child).contains(L"AfxFrameOrView")) return;
  host.viewport = child;
  // Hooked only while the viewport hook is in use; a second notice for the same view
  // finds it hooked already and changes nothing.
  if (viewport_hook_in_use()) hook_view(child);
}

// The main window is gone: its handle, its procedure and its menu (destroyed with it
// while it was attached) are forgotten, and the library answers as for a host without
// a main window from now on.
LRESULT forget_main_window(UINT message, WPARAM wparam, LPARAM lparam) {
  host.menu_bar = nullptr;
  return forget_hooked_window(host.main_window, host.main_window_proc, message, wparam, lparam);
}

}  // namespace

LRESULT CALLBACK main_window_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Called for another window, by a procedure that kept this one: nothing here is that
  // window's, neither the events nor the saved procedure.
  if (window != host.main_window || window == nullptr) return 0;
  switch (message) {
    case WM_NCDESTROY:
      return forget_main_window(message, wparam, lparam);
    case WM_WINDOWPOSCHANGED:
      check_menu_bar(window);
      break;
    case WM_STYLECHANGED:
      check_caption(wparam, reinterpret_cast<const STYLESTRUCT*>(lparam));
      break;
    case WM_COMMAND:
      observe_command(wparam);
      break;
    case WM_PARENTNOTIFY:
      if (LOWORD(wparam) == WM_CREATE) adopt_new_view(reinterpret_cast<HWND>(lparam));
      break;
    case WM_SIZING:
    case WM_MOVING:
      if (lparam != 0) raise_rect(Event::on_size_move, *reinterpret_cast<const RECT*>(lparam));
      break;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE: {
      RECT r = {};
      GetWindowRect(window, &r);
      raise_rect(message == WM_ENTERSIZEMOVE ? Event::on_enter_size_move : Event::on_exit_size_move, r);
      break;
    }
  }
  // An observer may have destroyed the window meanwhile, and its procedure is forgotten.
  if (window != host.main_window) return 0;
  return CallWindowProcW(host.main_window_proc, window, message, wparam, lparam);
}

}  // namespace zv
