// A frame that answers WM_SIZE with a value of the test's choosing, as a host whose
// layout handler reports a failure would, and the frame's enabled state. The answering
// procedure goes in front of whatever procedure the window has (the library's hook
// included) and passes every message on.
#include "host_sim.h"

namespace host_sim {
namespace {

struct SizeAnswer {
  WNDPROC next;
  LRESULT answer;
};
std::map<HWND, SizeAnswer> size_answers;

LRESULT CALLBACK size_answer_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto found = size_answers.find(window);
  if (found == size_answers.end()) return DefWindowProcW(window, msg, wparam, lparam);
  SizeAnswer entry = found->second;
  LRESULT result = CallWindowProcW(entry.next, window, msg, wparam, lparam);
  if (msg == WM_NCDESTROY) size_answers.erase(window);
  return msg == WM_SIZE ? entry.answer : result;
}

// answer_size_with(window, value): from now on the window answers WM_SIZE with value;
// nil takes the answering procedure away again (when it is still the window's own).
VALUE rb_answer_size_with(VALUE, VALUE window, VALUE value) {
  HWND target = window_arg(window);
  auto found = size_answers.find(target);
  if (NIL_P(value)) {
    if (found == size_answers.end()) return Qfalse;
    WNDPROC current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(target, GWLP_WNDPROC));
    if (current != size_answer_proc) return Qfalse;
    SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.next));
    size_answers.erase(found);
    return Qtrue;
  }
  LRESULT answer = static_cast<LRESULT>(to_int64(value));
  if (found != size_answers.end()) {
    found->second.answer = answer;
    return Qtrue;
  }
  WNDPROC next = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(target, GWLP_WNDPROC));
  size_answers[target] = {next, answer};
  SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(size_answer_proc));
  return Qtrue;
}

VALUE rb_enable_window(VALUE, VALUE window, VALUE enable) {
  HWND target = window_arg(window);
  EnableWindow(target, RTEST(enable) ? TRUE : FALSE);
  return Qnil;
}

VALUE rb_enabled(VALUE, VALUE window) { return IsWindowEnabled(window_arg(window)) ? Qtrue : Qfalse; }

}  // namespace

void define_size_answer(VALUE module) {
  rb_define_module_function(module, "answer_size_with", RUBY_METHOD_FUNC(rb_answer_size_with), 2);
  rb_define_module_function(module, "enable_window", RUBY_METHOD_FUNC(rb_enable_window), 2);
  rb_define_module_function(module, "enabled?", RUBY_METHOD_FUNC(rb_enabled), 1);
}

}  // namespace host_sim
