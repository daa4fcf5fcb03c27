// Someone else's subclass: a procedure that another plug-in puts on a window, over
// whatever procedure the window has. It records what reaches it (the record outlives
// the window) and hands every message on to the procedure it replaced.
#include "host_sim.h"

namespace host_sim {
namespace {

std::map<HWND, std::vector<UINT>> seen;

LRESULT CALLBACK other_subclass_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  seen[window].push_back(msg);
  return pass_on(other_subclass_proc, window, msg, wparam, lparam);
}

// subclass_window(window) -> the procedure it replaced, as an Integer. A window takes
// this subclass once.
VALUE sim_subclass_window(VALUE, VALUE window) {
  HWND target = window_arg(window);
  if (has_subclass(target, other_subclass_proc)) {
    rb_raise(rb_eArgError, "the window has this subclass already");
  }
  seen[target].clear();
  subclass_window(target, other_subclass_proc);
  return rb_ull2inum(reinterpret_cast<uintptr_t>(replaced_procedure(target, other_subclass_proc)));
}

// unsubclass_window(window): puts back the procedure it replaced, whatever sits on the
// window now, as a subclass that knows nothing of later ones does. Whether it had one.
VALUE sim_unsubclass_window(VALUE, VALUE window) {
  return from_bool(unsubclass_window(window_arg(window), other_subclass_proc));
}

// The message numbers that reached the subclass, also after the window is gone.
VALUE sim_subclass_messages(VALUE, VALUE window) {
  VALUE result = rb_ary_new();
  auto log = seen.find(window_arg(window));
  if (log == seen.end()) return result;
  for (UINT msg : log->second) rb_ary_push(result, rb_uint2inum(msg));
  return result;
}

VALUE sim_clear_subclass_messages(VALUE, VALUE window) {
  seen.erase(window_arg(window));
  return Qnil;
}

// call_window_proc(procedure, window, msg, wparam, lparam) -> the result, signed: a
// procedure called for a window it may not be on, as a subclass that kept it does.
VALUE sim_call_window_proc(VALUE, VALUE procedure, VALUE window, VALUE msg, VALUE wparam,
                          VALUE lparam) {
  WNDPROC proc = reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(NUM2ULL(procedure)));
  HWND target = window_arg(window);
  UINT message = NUM2UINT(msg);
  WPARAM w = static_cast<WPARAM>(NUM2ULL(wparam));
  LPARAM l = static_cast<LPARAM>(NUM2LL(lparam));
  return rb_ll2inum(CallWindowProcW(proc, target, message, w, l));
}

VALUE sim_window_procedure(VALUE, VALUE window) {
  return rb_ull2inum(static_cast<uintptr_t>(GetWindowLongPtrW(window_arg(window), GWLP_WNDPROC)));
}

}  // namespace

void define_other_subclass(VALUE module) {
  rb_define_module_function(module, "subclass_window", RUBY_METHOD_FUNC(sim_subclass_window), 1);
  rb_define_module_function(module, "unsubclass_window", RUBY_METHOD_FUNC(sim_unsubclass_window), 1);
  rb_define_module_function(module, "subclass_messages", RUBY_METHOD_FUNC(sim_subclass_messages), 1);
  rb_define_module_function(module, "clear_subclass_messages",
                            RUBY_METHOD_FUNC(sim_clear_subclass_messages), 1);
  rb_define_module_function(module, "window_procedure", RUBY_METHOD_FUNC(sim_window_procedure), 1);
  rb_define_module_function(module, "call_window_proc", RUBY_METHOD_FUNC(sim_call_window_proc), 5);
}

}  // namespace host_sim
