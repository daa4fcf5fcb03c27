#include "events/bar_visibility_hooks.h"

#include "core/values.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "host/host_state.h"

namespace zv {
namespace {

void raise_visibility(Event event, bool visible) {
  VALUE state = from_bool(visible);
  dispatch_event(event, 1, &state);
}

// Every WM_WINDOWPOSCHANGED that shows or hides the window raises the event, whether or
// not the window was visible before: the hooks keep no state.
void check_window_pos(Event event, LPARAM lparam) {
  const WINDOWPOS* change = reinterpret_cast<const WINDOWPOS*>(lparam);
  if (change == nullptr) return;
  if (change->flags & SWP_SHOWWINDOW) {
    raise_visibility(event, true);
  } else if (change->flags & SWP_HIDEWINDOW) {
    raise_visibility(event, false);
  }
}

void check_style(WPARAM which, const STYLESTRUCT* change) {
  // Only the low 32 bits of the index are compared, so 0xFFFFFFF0 and 0xFFFFFFFFFFFFFFF0 both give
  // -16, GWL_STYLE; an extended-style change is ignored.
  if (change == nullptr || static_cast<int>(static_cast<uint32_t>(which)) != GWL_STYLE) return;
  bool before = (change->styleOld & WS_VISIBLE) != 0, after = (change->styleNew & WS_VISIBLE) != 0;
  // Other style bits can change while WS_VISIBLE stays, so only a flip is raised.
  if (before != after) raise_visibility(Event::on_status_bar_visibility_changed, after);
}

// The handle is ignored here because run_hook compares it with the record's window.
HookedWindow* find_scenes_bar(HWND) { return &host.scenes_bar; }
HookedWindow* find_status_bar(HWND) { return &host.status_bar; }

bool handle_scenes_bar_message(HookedWindow&, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_WINDOWPOSCHANGED) check_window_pos(Event::on_scenes_bar_visibility_changed, lparam);
  return true;
}

bool handle_status_bar_message(HookedWindow&, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_WINDOWPOSCHANGED) {
    check_window_pos(Event::on_status_bar_visibility_changed, lparam);
  } else if (message == WM_STYLECHANGED) {
    check_style(wparam, reinterpret_cast<const STYLESTRUCT*>(lparam));
  }
  return true;
}

constexpr Hook kScenesBarHook = {find_scenes_bar, handle_scenes_bar_message, nullptr, scenes_bar_hook};
constexpr Hook kStatusBarHook = {find_status_bar, handle_status_bar_message, nullptr, status_bar_hook};

}  // namespace

LRESULT CALLBACK scenes_bar_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kScenesBarHook, window, message, wparam, lparam);
}

LRESULT CALLBACK status_bar_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kStatusBarHook, window, message, wparam, lparam);
}

}  // namespace zv
