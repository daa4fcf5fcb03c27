#include "layout/menu_bar_and_border.h"

#include "core/values.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {
namespace {

// The viewport's border is its extended style: WS_EX_CLIENTEDGE alone, or nothing.
const LONG_PTR kBorderExStyle = WS_EX_CLIENTEDGE;
const LONG_PTR kNoBorderExStyle = 0;
// Works the frame out again where the window is, without moving it in the Z order.
const UINT kFrameChangeFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                               SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;

// Only the menu the main window had at load counts as the menu bar. A host that had no
// menu then has no menu bar to give back or take away: a main window without any menu
// does not count as having it set, and some other menu there is never removed.
bool menu_bar_set() {
  return host.menu_bar != nullptr && GetMenu(host.main_window) == host.menu_bar;
}

bool viewport_border_set() {
  ensure_viewport();
  return (GetWindowLongPtrW(host.viewport, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

// The menu is never destroyed: the handle saved at load stays valid for the next
// set_menu_bar(true). Some other menu in its place counts as no menu bar, and
// set_menu_bar(false) leaves it alone.
VALUE sketchup_set_menu_bar(VALUE, VALUE state) {
  bool wanted = to_bool(state);
  if (host.menu_bar == nullptr || menu_bar_set() == wanted) return Qfalse;
  return from_exact_true(SetMenu(host.main_window, wanted ? host.menu_bar : nullptr));
}

VALUE sketchup_is_menu_bar_set(VALUE) { return from_bool(menu_bar_set()); }

// Replaces the viewport's whole extended style, not only the border bit. A host without
// a viewport has no border to change.
VALUE sketchup_set_viewport_border(VALUE, VALUE state) {
  bool wanted = to_bool(state);
  if (viewport_border_set() == wanted) return Qfalse;
  HWND viewport = host.viewport;
  if (!IsWindow(viewport)) return Qfalse;
  LockWindowUpdate(viewport);
  SetWindowLongPtrW(viewport, GWL_EXSTYLE, wanted ? kBorderExStyle : kNoBorderExStyle);
  LockWindowUpdate(nullptr);
  SetWindowPos(viewport, nullptr, 0, 0, 0, 0, kFrameChangeFlags);
  return Qtrue;
}

VALUE sketchup_is_viewport_border_set(VALUE) { return from_bool(viewport_border_set()); }

}  // namespace

void define_menu_bar_and_border_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "set_menu_bar",
                            RUBY_METHOD_FUNC(sketchup_set_menu_bar), 1);
  rb_define_module_function(sketchup_module, "is_menu_bar_set?",
                            RUBY_METHOD_FUNC(sketchup_is_menu_bar_set), 0);
  rb_define_module_function(sketchup_module, "set_viewport_border",
                            RUBY_METHOD_FUNC(sketchup_set_viewport_border), 1);
  rb_define_module_function(sketchup_module, "is_viewport_border_set?",
                            RUBY_METHOD_FUNC(sketchup_is_viewport_border_set), 0);
}

}  // namespace zv
