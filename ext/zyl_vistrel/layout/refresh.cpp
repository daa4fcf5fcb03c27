#include "layout/refresh.h"

#include "core/values.h"
#include "host/host_state.h"

namespace zv {

// A host without a main window has nothing to lay out: SendMessageW to the null window
// answers 0, which would read as a layout done.
bool refresh_main_window() {
  if (!IsWindow(host.main_window)) return false;
  BOOL enabled = IsWindowEnabled(host.main_window);
  EnableWindow(host.main_window, FALSE);
  LRESULT result = SendMessageW(host.main_window, WM_SIZE, SIZE_RESTORED, 0);
  EnableWindow(host.main_window, enabled);
  // Never the null window (the main window may go while it lays out): that would
  // repaint the whole desktop.
  if (IsWindow(host.main_window)) {
    RedrawWindow(host.main_window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  }
  return result == 0;
}

namespace {

VALUE sketchup_refresh(VALUE) { return from_bool(refresh_main_window()); }

}  // namespace

void define_refresh_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "refresh", RUBY_METHOD_FUNC(sketchup_refresh), 0);
}

}  // namespace zv
