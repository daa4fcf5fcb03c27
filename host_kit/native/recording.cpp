// Every simulated window records what reaches its own procedure: the simulator's
// classes in their class procedure, common controls through a recording procedure put
// in front of theirs.
#include "host_sim.h"

namespace host_sim {
namespace {

std::map<HWND, std::vector<Message>> logs;
std::map<HWND, std::vector<StyleChange>> style_logs;
LRESULT CALLBACK foreign_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  record_message(window, msg, wparam, lparam);
  LRESULT result = pass_on(foreign_window_proc, window, msg, wparam, lparam);
  switch (msg) {
    case WM_SIZE:
      lay_out_children(window);
      break;
    case WM_NCDESTROY:
      forget_window(window);
      clear_dock(window);
      break;
  }
  return result;
}

}  // namespace

std::vector<Message>& message_log(HWND window) { return logs[window]; }

void record_message(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto log = logs.find(window);
  if (log != logs.end()) log->second.push_back({msg, wparam, lparam});
}

void record_style_change(HWND window, WPARAM which, const STYLESTRUCT& change) {
  style_logs[window].push_back({static_cast<LONG_PTR>(which), change.styleOld, change.styleNew});
}

void forget_window(HWND window) {
  logs.erase(window);
  style_logs.erase(window);
}

void record_foreign_window(HWND window) {
  logs[window];
  subclass_window(window, foreign_window_proc);
}

namespace {

// [[msg, wparam, lparam], ...]: wparam unsigned, lparam signed.
VALUE sim_messages(VALUE, VALUE window) {
  VALUE result = rb_ary_new();
  auto log = logs.find(window_arg(window));
  if (log == logs.end()) return result;
  // Building the Array runs no window procedure, so the log does not change meanwhile.
  const std::vector<Message>& recorded = log->second;
  for (const Message& m : recorded) {
    rb_ary_push(result, rb_ary_new3(3, rb_uint2inum(m.msg), rb_ull2inum(m.wparam),
                                    rb_ll2inum(m.lparam)));
  }
  return result;
}

// [[which, old style, new style], ...] of the style changes asked of a window of the
// simulator's classes since its messages were cleared: which is GWL_STYLE (-16) or
// GWL_EXSTYLE (-20), the new style what the caller of SetWindowLongPtrW gave.
VALUE sim_style_changes(VALUE, VALUE window) {
  VALUE result = rb_ary_new();
  auto log = style_logs.find(window_arg(window));
  if (log == style_logs.end()) return result;
  for (const StyleChange& c : log->second) {
    rb_ary_push(result, rb_ary_new3(3, rb_ll2inum(c.which), rb_uint2inum(c.old_style),
                                    rb_uint2inum(c.new_style)));
  }
  return result;
}

VALUE sim_clear_messages(VALUE, VALUE window) {
  auto log = logs.find(window_arg(window));
  if (log != logs.end()) log->second.clear();
  style_logs.erase(window_arg(window));
  return Qnil;
}

VALUE sim_recorded(VALUE, VALUE window) {
  return logs.count(window_arg(window)) ? Qtrue : Qfalse;
}

}  // namespace

void define_recording(VALUE module) {
  rb_define_module_function(module, "messages", RUBY_METHOD_FUNC(sim_messages), 1);
  rb_define_module_function(module, "clear_messages", RUBY_METHOD_FUNC(sim_clear_messages), 1);
  rb_define_module_function(module, "style_changes", RUBY_METHOD_FUNC(sim_style_changes), 1);
  rb_define_module_function(module, "recorded?", RUBY_METHOD_FUNC(sim_recorded), 1);
}

}  // namespace host_sim
