// Per-window observers: any window can be given one observer of its own, which hears of
// that window's size, key, mouse and left-button messages through window_observer_hook.
// The observers of add_observer are not involved.
#pragma once

#include <unordered_map>

#include "core/platform.h"
#include "events/pointer_tracker.h"
#include "host/hooked_window.h"

namespace zv {

// One observed window. `observer` is Qnil while the record is inactive: it then names
// no object the collector keeps for it.
struct WindowObserverRecord {
  VALUE observer;
  HookedWindow hooked;  // not hooked (null) for a window of another thread or process,
                        // which keeps its procedure: its record then reports nothing
  PointerTracker pointer;  // starts inside: the first move is a move, not an enter
  bool active;          // false: unset while another procedure sat over the hook
  HWND window;          // the window observed, as given (may be null)
  size_t slot;          // its place in the purge's order (window_observers.cpp)
  size_t ref_slot;      // while active: its observer's place in host.window_observer_refs
};

// The record of a window, or null when it has none. Valid only until Ruby code runs:
// an observer may end its window's observation, which frees the record.
WindowObserverRecord* find_window_observer(HWND window);

// The record a window observer's HookedWindow belongs to.
WindowObserverRecord* record_of(HookedWindow& hooked);

// Forgets a destroyed window's record, and with it the reference to its observer.
void forget_window_observer(HWND window);

// The replacement procedure of every observed window.
LRESULT CALLBACK window_observer_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The object that pins every element of host.window_observer_refs for the collector; a
// start-up step, once the observer arrays exist. Running it again changes nothing.
void create_window_observer_pins();

// set_window_observer and unset_window_observer on the Sketchup module.
void define_window_observer_functions(VALUE sketchup_module);

}  // namespace zv
