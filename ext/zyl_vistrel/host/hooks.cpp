#include "host/hooks.h"

#include "events/main_window_hook.h"
#include "events/viewport_hook.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {
namespace {

// Saves the window's procedure and puts `hook` in its place. A window that already runs
// the hook (a second start-up after a failed first one) keeps the procedure saved then:
// saving the hook itself would make it call itself for ever.
void hook_window(HWND window, WNDPROC hook, WNDPROC& saved) {
  if (window == nullptr) return;
  WNDPROC current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  if (current == hook) return;
  saved = current;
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
      host.container_visible[i] = IsWindowVisible(container) == 1;
    } else {
      host.container_procs[i] = nullptr;
      host.container_filled[i] = host.container_visible[i] = false;
    }
  }
}

}  // namespace zv
