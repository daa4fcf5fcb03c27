#include "host/host_state.h"

#include "host/full_screen_style.h"

namespace zv {

HostState host;

// The handles go, the saved procedures stay: a start-up retried after a failure finds
// the windows hooked already, and what the first one saved is what leads on to the
// host's own procedures.
void reset_host_state() {
  host.full_screen.style = kWindowedBaseStyle;
  host.full_screen.ex_style = WS_EX_WINDOWEDGE;
  for (int i = 0; i < kDockSlotCount; ++i) {
    host.toolbar_containers[i].window = nullptr;
    host.extra_dock_panes[i] = nullptr;
    host.groups.tray_pane_extents[i] = 0;
  }
  host.process_id = GetCurrentProcessId();
  host.thread_id = GetCurrentThreadId();
  host.main_window.window = nullptr;
}

void create_observer_arrays() {
  host.observers = rb_ary_new();
  rb_gc_register_address(&host.observers);
  host.window_observer_refs = rb_ary_new();
  rb_gc_register_address(&host.window_observer_refs);
}

}  // namespace zv
