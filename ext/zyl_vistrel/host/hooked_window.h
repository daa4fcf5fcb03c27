// A window the library put one of its window procedures (a hook) on. Every hook is
// installed through HookedWindow::install, so a window is never hooked twice: a second
// hook on top of itself would make the window's procedure call itself until the stack
// runs out.
#pragma once

#include "core/platform.h"

namespace zv {

// A window and the procedure the library's hook replaced on it. Both are null while the
// window is not hooked, and again once it is destroyed. Reads as the window's handle.
struct HookedWindow {
  HWND window = nullptr;
  WNDPROC saved = nullptr;

  operator HWND() const { return window; }

  // Saves the window's procedure and puts `hook` in its place. Does nothing for a null
  // window, a window of another thread (its procedure would run Ruby on that thread)
  // or another process, and nothing when the window's procedure already is `hook`:
  // what the first installation saved stays. Whether `hook` is the window's procedure
  // afterwards.
  bool install(HWND target, WNDPROC hook);

  // Puts the saved procedure back, but only while the window's procedure is still
  // `hook`: someone may have subclassed the window after us, and taking our hook out
  // from under them would cut them off. Whether the hook came off; the record is then
  // cleared.
  bool remove(WNDPROC hook);

  // Hands a message on to the saved procedure; 0 when there is none. Inline: every
  // message of every hooked window ends here.
  LRESULT pass_on(UINT message, WPARAM wparam, LPARAM lparam) const {
    return saved != nullptr ? CallWindowProcW(saved, window, message, wparam, lparam) : 0;
  }
};

// The procedure `hook` replaced on `window`, as a table of its own under a lock keeps
// it (install enters it, remove and forget_saved_procedure take it out): what a call of
// the hook on another thread hands the message on to, since the records are Ruby's
// thread's own and are not read there. Null when `hook` is not on the window. Any thread.
WNDPROC saved_procedure(HWND window, WNDPROC hook);

// Takes the entry out: when the window is gone (at its WM_NCDESTROY, or when a record
// is dropped for a window that no longer exists). Ruby's thread.
void forget_saved_procedure(HWND window, WNDPROC hook);

}  // namespace zv
