// Putting the library's window procedures on windows and taking them off. Every hook
// goes through install_hook, so a window is never hooked twice: a second hook on top
// of itself would make the window's procedure call itself until the stack runs out.
#pragma once

#include "core/platform.h"

namespace zv {

// Saves the window's procedure in `saved` and puts `hook` in its place. Does nothing
// for a null window, and nothing when the window's procedure already is `hook`: what
// the first installation saved stays. Returns whether the window's procedure is `hook`
// afterwards.
bool install_hook(HWND window, WNDPROC hook, WNDPROC& saved);

// Puts `saved` back, but only while the window's procedure is still `hook`: someone
// may have subclassed the window after us, and taking our hook out from under them
// would cut them off. Returns whether the hook came off.
bool remove_hook(HWND window, WNDPROC hook, WNDPROC saved);

// Whether the window's current procedure is `hook`.
bool is_hooked_by(HWND window, WNDPROC hook);

// Hands a message on to the procedure a hook saved; 0 when there is none.
LRESULT call_saved(WNDPROC saved, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// For a hook's WM_NCDESTROY: the window is gone, so its handle and saved procedure are
// forgotten (the library answers as for a host without it from now on), and the
// message goes on to that procedure.
LRESULT forget_hooked_window(HWND& window, WNDPROC& saved, UINT message, WPARAM wparam,
                             LPARAM lparam);

// Hooks the host windows found at start-up, in the start-up order, and records the
// toolbar containers' initial visible and filled states.
void install_hooks();

}  // namespace zv
