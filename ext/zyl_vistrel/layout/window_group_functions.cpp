/*
 * Puts the commands on dialogs, trays and floating toolbars within reach of Ruby. A call converts
 * its argument, if it takes one, passes it to the layout routines, and turns the count or flag
 * they return into a Ruby value. The ignore and include commands change the ignore sets in
 * host.groups, which the window searches read, so a change takes effect from the next search on.
 */
#include "layout/window_group_functions.h"

#include "core/values.h"
#include "host/host_state.h"
#include "layout/dialogs.h"
#include "layout/floating_toolbars.h"
#include "layout/trays.h"
#include "layout/window_groups.h"

namespace zv {
namespace {

// Each function converts its argument before any window is touched; nothing after
// that raises.

VALUE sketchup_show_dialogs(VALUE, VALUE state) {
  return from_uint32(show_dialogs(to_bool(state)));
}

VALUE sketchup_close_dialogs(VALUE) { return from_uint32(close_dialogs()); }

VALUE sketchup_include_dialog(VALUE, VALUE handle) {
  // include_window only looks the handle up in the set, so a window destroyed after it was ignored
  // can still be taken out.
  HWND window = static_cast<HWND>(to_raw_handle(handle));
  return from_bool(include_window(host.groups.ignored_dialogs, window));
}

VALUE sketchup_ignore_dialog(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  // The dialog itself is left as it is: a visible one stays open, and later find_dialogs calls
  // pass over it.
  return from_bool(ignore_window(host.groups.ignored_dialogs, window));
}

VALUE sketchup_show_trays(VALUE, VALUE state) {
  return from_uint32(apply_tray_visibility(to_bool(state)));
}

VALUE sketchup_close_trays(VALUE) { return from_uint32(close_tray_windows()); }

VALUE sketchup_show_toolbars(VALUE, VALUE state) {
  return from_uint32(show_toolbars(to_bool(state)));
}

VALUE sketchup_close_toolbars(VALUE) { return from_uint32(close_toolbars()); }

VALUE sketchup_include_toolbar(VALUE, VALUE handle) {
  HWND window = static_cast<HWND>(to_raw_handle(handle));
  return from_bool(include_window(host.groups.ignored_toolbars, window));
}

VALUE sketchup_ignore_toolbar(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  return from_bool(ignore_window(host.groups.ignored_toolbars, window));
}

}  // namespace

void define_window_group_functions(VALUE sketchup_module) {
  // The last number is how many arguments Ruby passes after self, so it must match the C function:
  // 1 for (VALUE, VALUE), 0 for (VALUE). RUBY_METHOD_FUNC casts the signature away, so the
  // compiler does not catch a mismatch.
  rb_define_module_function(sketchup_module, "show_dialogs",
                            RUBY_METHOD_FUNC(sketchup_show_dialogs), 1);
  rb_define_module_function(sketchup_module, "close_dialogs",
                            RUBY_METHOD_FUNC(sketchup_close_dialogs), 0);
  rb_define_module_function(sketchup_module, "include_dialog",
                            RUBY_METHOD_FUNC(sketchup_include_dialog), 1);
  rb_define_module_function(sketchup_module, "ignore_dialog",
                            RUBY_METHOD_FUNC(sketchup_ignore_dialog), 1);
  rb_define_module_function(sketchup_module, "show_trays", RUBY_METHOD_FUNC(sketchup_show_trays), 1);
  rb_define_module_function(sketchup_module, "close_trays",
                            RUBY_METHOD_FUNC(sketchup_close_trays), 0);
  rb_define_module_function(sketchup_module, "show_toolbars",
                            RUBY_METHOD_FUNC(sketchup_show_toolbars), 1);
  rb_define_module_function(sketchup_module, "close_toolbars",
                            RUBY_METHOD_FUNC(sketchup_close_toolbars), 0);
  rb_define_module_function(sketchup_module, "include_toolbar",
                            RUBY_METHOD_FUNC(sketchup_include_toolbar), 1);
  rb_define_module_function(sketchup_module, "ignore_toolbar",
                            RUBY_METHOD_FUNC(sketchup_ignore_toolbar), 1);
}

}  // namespace zv
