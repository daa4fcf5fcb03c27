#include "events/main_window_hook.h"

#include "core/values.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "events/shortcut_replay.h"
#include "events/viewport_hook.h"
#include "host/full_screen_style.h"
#include "host/host_state.h"
#include "host/window_queries.h"
#include "input/shortcut_map.h"

namespace zv {
namespace {

// Whether the main window had a menu when last seen: at the start-up, then at each of
// its position changes.
bool menu_present = true;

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
  bool has_menu = GetMenu(window) != nullptr;
  if (!has_menu && menu_present) {
    menu_present = false;
    rebuild_shortcut_map();
    raise_state(Event::on_menu_bar_changed, false);
  } else if (has_menu && !menu_present) {
    menu_present = true;
    raise_state(Event::on_menu_bar_changed, true);
  }
}

// Whether the menu is asked at a position change. SetMenu changes the frame, but a menu
// handle set as the window's GWLP_ID comes or goes with no message at all: it is seen at
// the next change that moves, sizes, shows, hides or reframes the window. Only a change
// of none of these (the Z order, the activation) goes unasked: GetMenu is a call into
// the window system, under Wine a sixth of such a message's whole cost. A null structure
// (anyone's SendMessageW) tells nothing, so the menu is asked then.
bool may_show_a_menu_change(const WINDOWPOS* change) {
  if (change == nullptr) return true;
  const UINT kStill = SWP_NOMOVE | SWP_NOSIZE;
  return (change->flags & kStill) != kStill ||
         (change->flags & (SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_HIDEWINDOW)) != 0;
}

// The structures come from the window system, or from anyone's SendMessageW with a
// null pointer, which is passed on unread.
void check_caption(WPARAM which, const STYLESTRUCT* change) {
  if (change == nullptr || static_cast<int>(which) == GWL_EXSTYLE) return;
  bool before = has_caption(change->styleOld), after = has_caption(change->styleNew);
  if (before && !after) raise_state(Event::on_switch_full_screen, true);
  if (!before && after) raise_state(Event::on_switch_full_screen, false);
}

void adopt_new_view(HWND child) {
  if (!ClassName(child).contains(L"AfxFrameOrView")) return;
  host.viewport = child;
  // Hooked only while the viewport hook is in use; a second notice for the same view
  // finds it hooked already and changes nothing.
  if (viewport_hook_in_use()) hook_view(child);
}

HookedWindow* find_main_window(HWND) { return &host.main_window; }

bool handle_main_window_message(HookedWindow& hooked, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = hooked.window;
  switch (message) {
    case WM_WINDOWPOSCHANGED:
      if (may_show_a_menu_change(reinterpret_cast<const WINDOWPOS*>(lparam))) check_menu_bar(window);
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
      if (!has_observers()) break;
      RECT r = {};
      GetWindowRect(window, &r);
      raise_rect(message == WM_ENTERSIZEMOVE ? Event::on_enter_size_move : Event::on_exit_size_move, r);
      break;
    }
  }
  return true;
}

// The main window is gone, and with it its menu (destroyed with it while it was
// attached): the library answers as for a host without a main window from now on.
void forget_main_window(HWND) { host.menu_bar = nullptr; }

constexpr Hook kMainWindowHook = {find_main_window, handle_main_window_message, forget_main_window,
                                   main_window_hook};

}  // namespace

void reset_main_window_hook() { menu_present = host.menu_bar != nullptr; }

bool menu_bar_present() { return menu_present; }

LRESULT CALLBACK main_window_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kMainWindowHook, window, message, wparam, lparam);
}

}  // namespace zv
