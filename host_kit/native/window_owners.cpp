// Captions and owning processes of top-level windows, this process's and others'.
#include "host_sim.h"

namespace host_sim {
namespace {

VALUE sim_set_window_text(VALUE, VALUE window, VALUE text) {
  HWND target = window_arg(window);
  VALUE wide = wide_string(text);
  BOOL done = SetWindowTextW(target, wide_ptr(wide));
  RB_GC_GUARD(wide);
  return done ? Qtrue : Qfalse;
}

// The id of the process that made the window; nil when the handle names no window.
VALUE sim_window_process_id(VALUE, VALUE window) {
  DWORD process = 0;
  if (GetWindowThreadProcessId(window_arg(window), &process) == 0) return Qnil;
  return rb_uint2inum(process);
}

BOOL CALLBACK collect_any_window(HWND window, LPARAM list) {
  rb_ary_push(static_cast<VALUE>(list), window_value(window));
  return TRUE;
}

// Every top-level window of every process, in EnumWindows order.
VALUE sim_enum_all_top_level(VALUE) {
  VALUE list = rb_ary_new();
  EnumWindows(collect_any_window, static_cast<LPARAM>(list));
  return list;
}

}  // namespace

void define_window_owners(VALUE module) {
  rb_define_module_function(module, "set_window_text", RUBY_METHOD_FUNC(sim_set_window_text), 2);
  rb_define_module_function(module, "window_process_id", RUBY_METHOD_FUNC(sim_window_process_id), 1);
  rb_define_module_function(module, "enum_all_top_level", RUBY_METHOD_FUNC(sim_enum_all_top_level), 0);
}

}  // namespace host_sim
