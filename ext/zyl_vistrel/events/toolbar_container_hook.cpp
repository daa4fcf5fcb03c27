#include "events/toolbar_container_hook.h"

#include "core/timers.h"
#include "events/deferred_events.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {
namespace {

const UINT kDelay = 10;  // milliseconds

// The container's slot in toolbar_containers; -1 for a window in none of them.
int container_slot(HWND window) {
  for (int i = 0; i < 4; ++i) {
    if (window != nullptr && host.toolbar_containers[i] == window) return i;
  }
  return -1;
}

// The container is gone: its slot is emptied (hidden and empty, as a slot the host
// never filled) and its pending fill checks are cancelled. A visibility event on its
// way still comes: it was hidden.
LRESULT forget_container(int slot, UINT message, WPARAM wparam, LPARAM lparam) {
  host.container_visible[slot] = host.container_filled[slot] = false;
  cancel_timer(host.fill_check_timers[slot]);
  cancel_timer(host.fill_check_timers[slot + 4]);
  host.fill_check_timers[slot] = host.fill_check_timers[slot + 4] = 0;
  return forget_hooked_window(host.toolbar_containers[slot], host.container_procs[slot], message,
                              wparam, lparam);
}

// A size with no width or no height hints that the container lost its last visible
// toolbar; any other that it got one. A hint that differs from the known fill state
// starts a check, which replaces a pending check for the same outcome.
void check_size(int slot, LPARAM lparam) {
  bool filled = LOWORD(lparam) != 0 && HIWORD(lparam) != 0;
  if (filled == host.container_filled[slot]) return;
  UINT_PTR id = start_timer(kDelay, fill_check_timer_proc);
  if (id == 0) return;
  UINT_PTR& pending = host.fill_check_timers[slot + (filled ? 4 : 0)];
  cancel_timer(pending);
  pending = id;
}

// Visibility changes at once; its event follows from a timer.
void check_window_pos(int slot, const WINDOWPOS* change) {
  if (change == nullptr) return;
  bool visible;
  if ((change->flags & SWP_SHOWWINDOW) && !host.container_visible[slot]) {
    visible = true;
  } else if ((change->flags & SWP_HIDEWINDOW) && host.container_visible[slot]) {
    visible = false;
  } else {
    return;
  }
  host.container_visible[slot] = visible;
  UINT_PTR id = start_timer(kDelay, deferred_event_timer_proc);
  if (id == 0) return;  // the state changed, but no event will come
  DeferredEvent record = {event_id(Event::on_toolbar_container_visibility_changed),
                          {INT2FIX(slot + 1), visible ? Qtrue : Qfalse}, 2};
  defer_event(id, record);
}

}  // namespace

LRESULT CALLBACK toolbar_container_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  int slot = container_slot(window);
  // Called for another window, by a procedure that kept this one: nothing here is that
  // window's.
  if (slot < 0) return 0;
  switch (message) {
    case WM_NCDESTROY:
      return forget_container(slot, message, wparam, lparam);
    case WM_SIZE:
      check_size(slot, lparam);
      break;
    case WM_WINDOWPOSCHANGED:
      check_window_pos(slot, reinterpret_cast<const WINDOWPOS*>(lparam));
      break;
  }
  return call_saved(host.container_procs[slot], window, message, wparam, lparam);
}

void fill_check_timer_proc(UINT_PTR id, int, const VALUE*) {
  int k = 0;
  while (k < 8 && host.fill_check_timers[k] != id) ++k;
  if (k == 8) return;  // replaced by a later check
  host.fill_check_timers[k] = 0;
  int container = k % 4;
  bool expected = k >= 4;
  if (is_container_filled(host.toolbar_containers[container]) != expected) return;
  host.container_filled[container] = expected;
  VALUE number = INT2FIX(container + 1);
  Event event = expected ? Event::on_toolbar_container_filled : Event::on_toolbar_container_emptied;
  dispatch_event(event, 1, &number);
}

}  // namespace zv
