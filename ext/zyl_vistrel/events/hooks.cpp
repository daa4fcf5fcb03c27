#include "events/hooks.h"

#include "events/bar_visibility_hooks.h"
#include "events/main_window_hook.h"
#include "events/scenes_tabs_hook.h"
#include "events/toolbar_container_hook.h"
#include "events/viewport_hook.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {
namespace {

WNDPROC window_proc(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

// A host window, the field its saved procedure goes to, and its hook.
struct HookSlot {
  HWND window;
  WNDPROC* saved;
  WNDPROC hook;
};

}  // namespace

bool is_hooked_by(HWND window, WNDPROC hook) {
  return window != nullptr && window_proc(window) == hook;
}

bool install_hook(HWND window, WNDPROC hook, WNDPROC& saved) {
  if (window == nullptr) return false;
  if (window_proc(window) == hook) return true;
  saved = window_proc(window);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook));
  return window_proc(window) == hook;
}

LRESULT call_saved(WNDPROC saved, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return saved != nullptr ? CallWindowProcW(saved, window, message, wparam, lparam) : 0;
}

LRESULT forget_hooked_window(HWND& window, WNDPROC& saved, UINT message, WPARAM wparam,
                             LPARAM lparam) {
  HWND gone = window;
  WNDPROC procedure = saved;
  window = nullptr;
  saved = nullptr;
  return call_saved(procedure, gone, message, wparam, lparam);
}

bool remove_hook(HWND window, WNDPROC hook, WNDPROC saved) {
  if (!is_hooked_by(window, hook)) return false;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
  return true;
}

void install_hooks() {
  install_hook(host.main_window, main_window_hook, host.main_window_proc);
  if (host.viewport != nullptr) hook_view(host.viewport);
  const HookSlot slots[] = {
    {host.scenes_tabs, &host.scenes_tabs_proc, scenes_tabs_hook},
    {host.status_bar, &host.status_bar_proc, status_bar_hook},
    {host.scenes_bar, &host.scenes_bar_proc, scenes_bar_hook},
    {host.toolbar_containers[0], &host.container_procs[0], toolbar_container_hook},
    {host.toolbar_containers[1], &host.container_procs[1], toolbar_container_hook},
    {host.toolbar_containers[2], &host.container_procs[2], toolbar_container_hook},
    {host.toolbar_containers[3], &host.container_procs[3], toolbar_container_hook},
  };
  for (const HookSlot& slot : slots) install_hook(slot.window, slot.hook, *slot.saved);

  for (int i = 0; i < 4; ++i) {
    HWND container = host.toolbar_containers[i];
    if (container != nullptr) {
      host.container_filled[i] = is_container_filled(container);
      host.container_visible[i] = IsWindowVisible(container) == 1;
    } else {
      host.container_procs[i] = nullptr;
      host.container_filled[i] = host.container_visible[i] = false;
    }
  }
}

}  // namespace zv
