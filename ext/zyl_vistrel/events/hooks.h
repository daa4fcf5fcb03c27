// The library's window procedures on the host's windows: the one path every hook runs a
// message through, and the installation at start-up. Each hooked window is a
// HookedWindow (host/hooked_window.h).
#pragma once

#include "core/platform.h"
#include "core/protected_call.h"
#include "host/hooked_window.h"
#include "host/host_state.h"

namespace zv {

// What one hook does. `find` gives the record of a window, or null when the hook keeps
// none for it; it is asked again after `forget`, and after `handle` when Ruby code ran,
// since either may change the records. `handle` gets the window's record (valid only
// until Ruby code runs), raises the message's events and says whether the message goes
// on to the saved procedure. `forget` (may be null) drops what the hook kept for a
// window at its WM_NCDESTROY, the record itself included if it likes; the record is
// cleared after it. `procedure` is the hook's window procedure, by which the window
// keeps what it replaced (saved_procedure, host/hooked_window.h). All three functions
// run on Ruby's thread only.
struct Hook {
  HookedWindow* (*find)(HWND window);
  bool (*handle)(HookedWindow& hooked, UINT message, WPARAM wparam, LPARAM lparam);
  void (*forget)(HWND window);
  WNDPROC procedure;
};

// Whether the calling thread is the one Ruby and the hooks run on.
inline bool on_hook_thread() { return GetCurrentThreadId() == host.thread_id; }

// The two rare ends of run_hook, out of its way: a hooked window's WM_NCDESTROY (what the
// hook kept for it goes, and the library answers as for a host without it from now on),
// and the pass-on after Ruby code ran while the hook handled a message.
LRESULT end_hooked_window(const Hook& hook, HookedWindow& hooked, HWND window, WPARAM wparam,
                          LPARAM lparam);
LRESULT pass_on_after_ruby(const Hook& hook, const HookedWindow& current, HWND window, UINT message,
                           WPARAM wparam, LPARAM lparam);

// A call of the hook on another thread, by anyone's CallWindowProcW: Ruby runs on its
// own thread only, and the records are that thread's, read and written there without a
// lock, so this reads none of them. The message passes on unseen to what the window
// itself keeps as the hook's saved procedure; 0 when the hook is not on the window.
LRESULT pass_on_from_another_thread(const Hook& hook, HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam);

// The one body of every hook: the guard, the pass-on and the forgetting at WM_NCDESTROY
// around `hook.handle`. Inline, so that each hook (a constant Hook) calls its own `find`
// and `handle` directly: it runs for every message of every hooked window.
inline LRESULT run_hook(const Hook& hook, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // First: nothing of ours is touched on another thread (find may write a cache).
  if (!on_hook_thread()) return pass_on_from_another_thread(hook, window, message, wparam, lparam);
  HookedWindow* hooked = hook.find(window);
  // Called for a window this hook is not on, by a procedure that kept it (or for a new
  // window that took a destroyed one's handle): nothing here is that window's, neither
  // the events nor a saved procedure.
  if (hooked == nullptr || hooked->window == nullptr || hooked->window != window) return 0;
  if (message == WM_NCDESTROY) return end_hooked_window(hook, *hooked, window, wparam, lparam);
  // Taken before Ruby code runs: an observer may end the window's observation, which
  // puts the saved procedure back in place and frees the record.
  const HookedWindow current = *hooked;
  uint64_t ruby_runs = protected_call_count();
  if (!hook.handle(*hooked, message, wparam, lparam)) return 0;
  // Only Ruby code (observers, and what they call) takes a hook off or destroys a window
  // while a hook handles a message, and it runs only through a protected call.
  if (protected_call_count() == ruby_runs) return current.pass_on(message, wparam, lparam);
  return pass_on_after_ruby(hook, current, window, message, wparam, lparam);
}

// Hooks the host windows found at start-up, in the start-up order (their memory reset
// before, events/hook_memory.h). Ruby's thread, the one calling
// this, is the hooks' thread from now on.
void install_hooks();

}  // namespace zv
