#include "events/viewport_hook.h"

#include <map>

#include "core/values.h"
#include "events/event_arguments.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "events/pointer_tracker.h"
#include "events/shortcut_replay.h"
#include "host/host_state.h"

namespace zv {
namespace {

// Every live view the hook is on. A view stays until it is destroyed: one the host
// replaced by a newer view may still get messages, which go on to its own procedure.
std::map<HWND, HookedWindow> hooked_views;
// Whether a view was ever hooked: newer views are hooked from then on.
bool hook_in_use = false;
// The pointer over the current viewport; outside until its first move (the start-up's
// reset).
PointerTracker pointer;

HookedWindow* find_view(HWND window) {
  auto hooked = hooked_views.find(window);
  return hooked == hooked_views.end() ? nullptr : &hooked->second;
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

// Only the current viewport raises events; an older view passes its messages on.
bool handle_view_message(HookedWindow& hooked, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = hooked.window;
  if (window != host.viewport) return true;
  switch (message) {
    case WM_SIZE: {
      unsigned width = LOWORD(lparam), height = HIWORD(lparam);
      if (width != 0 || height != 0) {
        VALUE size[2] = {UINT2NUM(width), UINT2NUM(height)};
        dispatch_event(Event::on_viewport_size, 2, size);
      }
      return true;
    }
    case WM_STYLECHANGED:
      check_border(wparam, reinterpret_cast<const STYLESTRUCT*>(lparam));
      return true;
    case WM_KEYDOWN: {
      int vk = key_code(wparam);
      bool repeat = is_key_repeat(lparam);
      if (!repeat) note_key_pressed();
      return raise_key_event(repeat ? Event::on_key_extended : Event::on_key_down, vk);
    }
    case WM_KEYUP: {
      int vk = key_code(wparam);
      bool go_on = raise_key_event(Event::on_key_up, vk);
      arm_shortcut_replay(vk);
      return go_on;
    }
    case WM_MOUSEMOVE: {
      int x = low_signed(lparam), y = high_signed(lparam);
      bool enters = pointer_moved(pointer, x, y);
      return raise_point_event(enters ? Event::on_mouse_enter : Event::on_mouse_move, x, y);
    }
    case WM_LBUTTONDOWN:
      return raise_point_event(Event::on_lbutton_down, low_signed(lparam), high_signed(lparam));
    case WM_LBUTTONUP:
      return raise_point_event(Event::on_lbutton_up, low_signed(lparam), high_signed(lparam));
    case WM_MOUSELEAVE:
      pointer_left(pointer);
      return raise_point_event(Event::on_mouse_leave, pointer.x, pointer.y);
  }
  return true;
}

// The view is gone: it is forgotten, and so is the viewport handle when it named it.
void forget_view(HWND window) {
  hooked_views.erase(window);
  if (host.viewport == window) host.viewport = nullptr;
}

constexpr Hook kViewHook = {find_view, handle_view_message, forget_view, viewport_hook};

}  // namespace

LRESULT CALLBACK viewport_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kViewHook, window, message, wparam, lparam);
}

bool hook_view(HWND view) {
  if (hooked_views.count(view) != 0) return true;
  HookedWindow hooked;
  if (!hooked.install(view, viewport_hook) || hooked.saved == nullptr) return false;
  hooked_views[view] = hooked;
  hook_in_use = true;
  return true;
}

bool viewport_hook_in_use() { return hook_in_use; }

// The views stay hooked: a start-up retried after a failure finds them so.
void reset_viewport_hook() { pointer = PointerTracker{0, 0, true}; }

}  // namespace zv
