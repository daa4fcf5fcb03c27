// A frame that answers WM_SIZE with a value of the test's choosing, as a host whose
// layout handler reports a failure would, and the frame's enabled state. The answering
// procedure goes in front of whatever procedure the window has (the library's hook
// included) and passes every message on.
#include "host_sim.h"

namespace host_sim {
namespace {

std::map<HWND, LRESULT> size_answers;

LRESULT CALLBACK size_answer_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto found = size_answers.find(window);
  if (found == size_answers.end()) return pass_on(size_answer_proc, window, msg, wparam, lparam);
  LRESULT answer = found->second;
  LRESULT result = pass_on(size_answer_proc, window, msg, wparam, lparam);
  if (msg == WM_NCDESTROY) size_answers.erase(window);
  return msg == WM_SIZE ? answer : result;
}

// answer_size_with(window, value): from now on the window answers WM_SIZE with value;
// nil takes the answering procedure away again (when it is still the window's own).
VALUE sim_answer_size_with(VALUE, VALUE window, VALUE value) {
  HWND target = window_arg(window);
  auto found = size_answers.find(target);
  if (NIL_P(value)) {
    if (found == size_answers.end()) return Qfalse;
    WNDPROC current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(target, GWLP_WNDPROC));
    if (current != size_answer_proc) return Qfalse;
    unsubclass_window(target, size_answer_proc);
    size_answers.erase(found);
    return Qtrue;
  }
  LRESULT answer = static_cast<LRESULT>(to_int64(value));
  if (found != size_answers.end()) {
    found->second = answer;
    return Qtrue;
  }
  size_answers[target] = answer;
  subclass_window(target, size_answer_proc);
  return Qtrue;
}

VALUE sim_enable_window(VALUE, VALUE window, VALUE enable) {
  HWND target = window_arg(window);
  EnableWindow(target, RTEST(enable) ? TRUE : FALSE);
  return Qnil;
}

VALUE sim_enabled(VALUE, VALUE window) { return IsWindowEnabled(window_arg(window)) ? Qtrue : Qfalse; }

}  // namespace

void define_size_answer(VALUE module) {
  rb_define_module_function(module, "answer_size_with", RUBY_METHOD_FUNC(sim_answer_size_with), 2);
  rb_define_module_function(module, "enable_window", RUBY_METHOD_FUNC(sim_enable_window), 2);
  rb_define_module_function(module, "enabled?", RUBY_METHOD_FUNC(sim_enabled), 1);
}

}  // namespace host_sim
