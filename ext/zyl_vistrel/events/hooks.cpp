#include "events/hooks.h"

#include "core/protected_call.h"
#include "events/bar_visibility_hooks.h"
#include "events/main_window_hook.h"
#include "events/scenes_tabs_hook.h"
#include "events/toolbar_container_hook.h"
#include "events/viewport_hook.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {

bool on_hook_thread() { return GetCurrentThreadId() == host.thread_id; }

LRESULT run_hook(const Hook& hook, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  HookedWindow* hooked = hook.find(window);
  // Called for a window this hook is not on, by a procedure that kept it (or for a new
  // window that took a destroyed one's handle): nothing here is that window's, neither
  // the events nor a saved procedure.
  if (hooked == nullptr || hooked->window == nullptr || hooked->window != window) return 0;
  // Called on another thread, by anyone's CallWindowProcW: Ruby runs on its own thread
  // only, and the records are that thread's, so the message passes on unseen.
  if (!on_hook_thread()) return hooked->pass_on(message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The window is gone: what the hook kept for it goes, and the library answers as
    // for a host without it from now on.
    const HookedWindow gone = *hooked;
    if (hook.forget != nullptr) hook.forget(window);
    hooked = hook.find(window);  // `forget` may have dropped the record itself
    if (hooked != nullptr && hooked->window == window) *hooked = HookedWindow();
    return gone.pass_on(message, wparam, lparam);
  }
  // Taken before Ruby code runs: an observer may end the window's observation, which
  // puts the saved procedure back in place and frees the record.
  const HookedWindow current = *hooked;
  uint64_t ruby_runs = protected_call_count();
  if (!hook.handle(*hooked, message, wparam, lparam)) return 0;
  // Only Ruby code (observers, and what they call) takes a hook off or destroys a window
  // while a hook handles a message, and it runs only through a protected call.
  if (protected_call_count() == ruby_runs) return current.pass_on(message, wparam, lparam);
  // While the record stands as it was, no Ruby code took the hook off or destroyed the
  // window (its record goes at WM_NCDESTROY). Otherwise a destroyed window's procedure
  // is not called again.
  hooked = hook.find(window);
  bool unchanged = hooked != nullptr && hooked->window == window && hooked->saved == current.saved;
  if (!unchanged && !IsWindow(window)) return 0;
  return current.pass_on(message, wparam, lparam);
}

void install_hooks() {
  host.main_window.install(host.main_window, main_window_hook);
  if (host.viewport != nullptr) hook_view(host.viewport);
  host.scenes_tabs.install(host.scenes_tabs, scenes_tabs_hook);
  host.status_bar.install(host.status_bar, status_bar_hook);
  host.scenes_bar.install(host.scenes_bar, scenes_bar_hook);
  for (HookedWindow& container : host.toolbar_containers) {
    container.install(container, toolbar_container_hook);
  }

  for (int i = 0; i < 4; ++i) {
    HWND container = host.toolbar_containers[i];
    host.hooks.container_filled[i] = container != nullptr && is_container_filled(container);
    host.hooks.container_visible[i] = container != nullptr && IsWindowVisible(container) == 1;
  }
}

}  // namespace zv
