#include "events/toolbar_container_hook.h"

#include "core/timers.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "host/discovery.h"
#include "host/dock_slots.h"
#include "host/host_state.h"

namespace zv {
namespace {

// What the hook last reported of each slot's container, and its pending fill checks:
// [slot][0] for becoming empty, [slot][1] for becoming filled (0: none).
bool container_visible[kDockSlotCount] = {};
bool container_filled[kDockSlotCount] = {};
UINT_PTR fill_checks[kDockSlotCount][2] = {};

// The container's slot in toolbar_containers; -1 for a window in none of them.
int container_slot(HWND window) {
  for (int i = 0; i < kDockSlotCount; ++i) {
    if (window != nullptr && host.toolbar_containers[i] == window) return i;
  }
  return -1;
}

HookedWindow* find_container(HWND window) {
  int slot = container_slot(window);
  return slot < 0 ? nullptr : &host.toolbar_containers[slot];
}

// The timer action of a fill check, armed with the slot and the outcome it expects:
// confirms against the container's toolbars that it became filled or empty, and raises
// the event when it did.
void check_fill(UINT_PTR, int, const VALUE* argv) {
  int slot = FIX2INT(argv[0]);
  bool expected = RTEST(argv[1]);
  fill_checks[slot][expected] = 0;
  if (is_container_filled(host.toolbar_containers[slot]) != expected) return;
  container_filled[slot] = expected;
  VALUE number = INT2FIX(slot + 1);
  dispatch_event(expected ? Event::on_toolbar_container_filled : Event::on_toolbar_container_emptied,
                 1, &number);
}

// A size with no width or no height hints that the container lost its last visible
// toolbar; any other that it got one. A hint that differs from the known fill state
// starts a check, which replaces a pending check for the same outcome.
void check_size(int slot, LPARAM lparam) {
  bool filled = LOWORD(lparam) != 0 && HIWORD(lparam) != 0;
  if (filled == container_filled[slot]) return;
  const VALUE values[2] = {INT2FIX(slot), filled ? Qtrue : Qfalse};
  UINT_PTR id = start_timer(kDeferredWorkDelay, check_fill, 2, values);
  if (id == 0) return;
  UINT_PTR& pending = fill_checks[slot][filled];
  cancel_timer(pending);
  pending = id;
}

// Visibility changes at once; its event follows from a timer.
void check_window_pos(int slot, const WINDOWPOS* change) {
  if (change == nullptr) return;
  bool visible;
  if ((change->flags & SWP_SHOWWINDOW) && !container_visible[slot]) {
    visible = true;
  } else if ((change->flags & SWP_HIDEWINDOW) && container_visible[slot]) {
    visible = false;
  } else {
    return;
  }
  container_visible[slot] = visible;
  const VALUE arguments[2] = {INT2FIX(slot + 1), visible ? Qtrue : Qfalse};
  dispatch_event_later(kDeferredWorkDelay, Event::on_toolbar_container_visibility_changed, 2,
                       arguments);
}

bool handle_container_message(HookedWindow& hooked, UINT message, WPARAM, LPARAM lparam) {
  HWND window = hooked.window;
  int slot = container_slot(window);
  if (message == WM_SIZE) {
    check_size(slot, lparam);
  } else if (message == WM_WINDOWPOSCHANGED) {
    check_window_pos(slot, reinterpret_cast<const WINDOWPOS*>(lparam));
  }
  return true;
}

// The container is gone: its slot is emptied (hidden and empty, as a slot the host
// never filled) and its pending fill checks are cancelled. A visibility event on its
// way still comes: it was hidden.
void forget_container(HWND window) {
  int slot = container_slot(window);
  container_visible[slot] = container_filled[slot] = false;
  for (UINT_PTR& pending : fill_checks[slot]) {
    cancel_timer(pending);
    pending = 0;
  }
}

constexpr Hook kContainerHook = {find_container, handle_container_message, forget_container,
                                  toolbar_container_hook};

}  // namespace

// Each container as it is now, with no check pending.
void reset_toolbar_container_hook() {
  for (int i = 0; i < kDockSlotCount; ++i) {
    HWND container = host.toolbar_containers[i];
    container_filled[i] = container != nullptr && is_container_filled(container);
    container_visible[i] = container != nullptr && IsWindowVisible(container) == 1;
    fill_checks[i][0] = fill_checks[i][1] = 0;
  }
}

LRESULT CALLBACK toolbar_container_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kContainerHook, window, message, wparam, lparam);
}

}  // namespace zv
