/*
 * Replaces the procedures of the main window and the viewport, then takes a snapshot of which
 * toolbar containers are shown and filled. It works on the handles left in host, so
 * discover_host_windows has to run first.
 */
#include "host/hooks.h"

#include "events/main_window_hook.h"
#include "events/viewport_hook.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {
namespace {

// Saves the window's procedure and puts `hook` in its place.
void hook_window(HWND window, WNDPROC hook, WNDPROC& saved) {
  if (window == nullptr) return;
  saved = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook));
}

}  // namespace

void install_hooks() {
  hook_window(host.main_window, main_window_hook, host.main_window_proc);
  hook_window(host.viewport, viewport_hook, host.viewport_proc);
  for (int i = 0; i < 4; ++i) {
    HWND container = host.toolbar_containers[i];
    if (container != nullptr) {
      host.container_filled[i] = is_container_filled(container);
      // IsWindowVisible also requires every ancestor to be visible, whereas the filled test above
      // reads the toolbars' own style.
      host.container_visible[i] = IsWindowVisible(container) == 1;
    } else {
      host.container_procs[i] = nullptr;
      host.container_filled[i] = host.container_visible[i] = false;
    }
  }
}

}  // namespace zv
