// The library's window procedures on the host's windows: the one path every hook runs a
// message through, and the installation at start-up. Each hooked window is a
// HookedWindow (host/hooked_window.h).
#pragma once

#include "core/platform.h"
#include "host/hooked_window.h"

namespace zv {

// What one hook does. `find` gives the record of a window, or null when the hook keeps
// none for it; it is asked again after `forget`, and after `handle` when Ruby code ran,
// since either may change the records. `handle` gets the window's record (valid only
// until Ruby code runs), raises the message's events and says whether the message goes
// on to the saved procedure. `forget` (may be null) drops what the hook kept for a
// window at its WM_NCDESTROY, the record itself included if it likes; the record is
// cleared after it.
struct Hook {
  HookedWindow* (*find)(HWND window);
  bool (*handle)(HookedWindow& hooked, UINT message, WPARAM wparam, LPARAM lparam);
  void (*forget)(HWND window);
};

// The one body of every hook: the guard, the pass-on and the forgetting at WM_NCDESTROY
// around `hook.handle`.
LRESULT run_hook(const Hook& hook, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Whether the calling thread is the one Ruby and the hooks run on.
bool on_hook_thread();

// Hooks the host windows found at start-up, in the start-up order, and records the
// toolbar containers' initial visible and filled states. Ruby's thread, the one calling
// this, is the hooks' thread from now on.
void install_hooks();

}  // namespace zv
