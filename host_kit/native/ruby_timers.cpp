// The thread timers behind the host's UI.start_timer: each fires in the message loop
// and runs its block through the Ruby half (HostSim.run_timer).
#include "host_sim.h"

namespace host_sim {
namespace {

VALUE call_run_timer(VALUE id) {
  return rb_funcall(rb_path2class("HostSim"), rb_intern("run_timer"), 1, id);
}

// The Ruby half runs the block and reports its errors itself; whatever still gets out
// (a throw) stops here, outside the message loop's frames.
void CALLBACK ruby_timer_proc(HWND, UINT, UINT_PTR id, DWORD) {
  int state = 0;
  rb_protect(call_run_timer, ULL2NUM(id), &state);
  if (state) rb_set_errinfo(Qnil);
}

// A thread timer of `ms` milliseconds; its id, or nil when none could be made.
VALUE sim_start_ruby_timer(VALUE, VALUE ms) {
  UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(to_int32(ms)), ruby_timer_proc);
  return id ? ULL2NUM(id) : Qnil;
}

VALUE sim_stop_ruby_timer(VALUE, VALUE id) {
  return from_bool(KillTimer(nullptr, static_cast<UINT_PTR>(NUM2ULL(id))) != 0);
}

}  // namespace

void define_ruby_timers(VALUE module) {
  rb_define_module_function(module, "start_ruby_timer", RUBY_METHOD_FUNC(sim_start_ruby_timer), 1);
  rb_define_module_function(module, "stop_ruby_timer", RUBY_METHOD_FUNC(sim_stop_ruby_timer), 1);
}

}  // namespace host_sim
