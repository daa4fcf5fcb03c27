#include "layout/scenes_and_status_bars.h"

#include <commctrl.h>

#include "core/values.h"
#include "host/host_state.h"
#include "host/window_queries.h"
#include "layout/refresh.h"

namespace zv {
namespace {

// None of these commands raises an event itself: the bar hooks report what the window
// changes do.

// (state, refresh_layout = true), checked and converted before any window is touched.
struct ShowRequest {
  bool state;
  bool refresh_layout;
};

ShowRequest show_request(int argc, const VALUE* argv) {
  check_argument_count(argc, Error::expected_1_to_2_arguments);
  return {to_bool(argv[0]), argc < 2 || to_bool(argv[1])};
}

bool is_visible(HWND window) { return IsWindowVisible(window) == TRUE; }

// Flips WS_VISIBLE in the status bar's style rather than showing the window, as the
// host itself does.
VALUE sketchup_show_status_bar(int argc, VALUE* argv, VALUE) {
  ShowRequest request = show_request(argc, argv);
  if (is_visible(host.status_bar) == request.state) return Qfalse;
  LONG_PTR style = GetWindowLongPtrW(host.status_bar, GWL_STYLE);
  style = request.state ? (style | WS_VISIBLE) : (style & ~static_cast<LONG_PTR>(WS_VISIBLE));
  SetWindowLongPtrW(host.status_bar, GWL_STYLE, style);
  if (request.refresh_layout) refresh_main_window();
  return Qtrue;
}

VALUE sketchup_is_status_bar_visible(VALUE) { return from_bool(is_visible(host.status_bar)); }

// An empty scenes bar is never shown.
VALUE sketchup_show_scenes_bar(int argc, VALUE* argv, VALUE) {
  ShowRequest request = show_request(argc, argv);
  if (request.state && tab_count(host.scenes_tabs) == 0) return Qfalse;
  if (is_visible(host.scenes_bar) == request.state) return Qfalse;
  ShowWindow(host.scenes_bar, request.state ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (request.refresh_layout) refresh_main_window();
  return Qtrue;
}

VALUE sketchup_is_scenes_bar_visible(VALUE) { return from_bool(is_visible(host.scenes_bar)); }

VALUE sketchup_is_scenes_bar_filled(VALUE) { return from_bool(tab_count(host.scenes_tabs) > 0); }

VALUE sketchup_is_scenes_bar_empty(VALUE) { return from_bool(tab_count(host.scenes_tabs) == 0); }

// Selects and highlights the tab `index` (from 0) after taking every highlight away.
// The index goes to the tab control as it is: one out of range is its business.
VALUE sketchup_activate_scenes_bar_tab(VALUE, VALUE index_value) {
  int index = to_int32(index_value);
  int count = tab_count(host.scenes_tabs);
  if (count <= 0) return Qfalse;
  HWND tabs = host.scenes_tabs;
  for (int i = 0; i < count; ++i) SendMessageW(tabs, TCM_HIGHLIGHTITEM, static_cast<WPARAM>(i), 0);
  WPARAM tab = static_cast<WPARAM>(static_cast<INT_PTR>(index));
  SendMessageW(tabs, TCM_SETCURSEL, tab, 0);
  SendMessageW(tabs, TCM_SETCURFOCUS, tab, 0);
  SendMessageW(tabs, TCM_HIGHLIGHTITEM, tab, 1);
  return Qtrue;
}

}  // namespace

void define_scenes_and_status_bar_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "show_status_bar",
                            RUBY_METHOD_FUNC(sketchup_show_status_bar), -1);
  rb_define_module_function(sketchup_module, "is_status_bar_visible?",
                            RUBY_METHOD_FUNC(sketchup_is_status_bar_visible), 0);
  rb_define_module_function(sketchup_module, "show_scenes_bar",
                            RUBY_METHOD_FUNC(sketchup_show_scenes_bar), -1);
  rb_define_module_function(sketchup_module, "is_scenes_bar_visible?",
                            RUBY_METHOD_FUNC(sketchup_is_scenes_bar_visible), 0);
  rb_define_module_function(sketchup_module, "is_scenes_bar_filled?",
                            RUBY_METHOD_FUNC(sketchup_is_scenes_bar_filled), 0);
  rb_define_module_function(sketchup_module, "is_scenes_bar_empty?",
                            RUBY_METHOD_FUNC(sketchup_is_scenes_bar_empty), 0);
  rb_define_module_function(sketchup_module, "activate_scenes_bar_tab",
                            RUBY_METHOD_FUNC(sketchup_activate_scenes_bar_tab), 1);
}

}  // namespace zv
