#include "events/hooks.h"

#include "events/bar_visibility_hooks.h"
#include "events/main_window_hook.h"
#include "events/scenes_tabs_hook.h"
#include "events/toolbar_container_hook.h"
#include "events/viewport_hook.h"
#include "host/host_state.h"

namespace zv {

LRESULT end_hooked_window(const Hook& hook, HookedWindow& hooked, HWND window, WPARAM wparam,
                          LPARAM lparam) {
  const HookedWindow gone = hooked;
  forget_saved_procedure(window, hook.procedure);
  if (hook.forget != nullptr) hook.forget(window);
  HookedWindow* record = hook.find(window);  // `forget` may have dropped the record itself
  if (record != nullptr && record->window == window) *record = HookedWindow();
  return gone.pass_on(WM_NCDESTROY, wparam, lparam);
}

LRESULT pass_on_after_ruby(const Hook& hook, const HookedWindow& current, HWND window, UINT message,
                           WPARAM wparam, LPARAM lparam) {
  // While the record stands as it was, no Ruby code took the hook off or destroyed the
  // window (its record goes at WM_NCDESTROY). Otherwise a destroyed window's procedure
  // is not called again.
  HookedWindow* hooked = hook.find(window);
  bool unchanged = hooked != nullptr && hooked->window == window && hooked->saved == current.saved;
  if (!unchanged && !IsWindow(window)) return 0;
  return current.pass_on(message, wparam, lparam);
}

LRESULT pass_on_from_another_thread(const Hook& hook, HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) {
  WNDPROC saved = saved_procedure(window, hook.procedure);
  return saved != nullptr ? CallWindowProcW(saved, window, message, wparam, lparam) : 0;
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
}

}  // namespace zv
