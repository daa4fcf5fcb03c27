// HostSim::ObserverBench: the library's delivery of an event that no registered observer
// responds to, timed in a native loop beside its floor, and the floor itself. This DLL
// has the library's code linked in with a registry of its own (its copy of the host
// record), which these functions fill: the delivery timed is the library's own code,
// without the window message around it (some 1.5 us under Wine, which would hide a
// question of 15 ns).
#include "insides.h"

#include "events/event_names.h"
#include "events/observers.h"
#include "host/host_state.h"

namespace insides {
namespace {

double seconds_between(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// The registry of this DLL's copy of the library: `observers`, an Array, copied.
VALUE sim_register(VALUE, VALUE observers) {
  Check_Type(observers, T_ARRAY);
  static bool ready = false;
  if (!ready) {
    zv::intern_event_names();
    rb_gc_register_address(&zv::host.observers);
    ready = true;
  }
  zv::host.observers = rb_ary_dup(observers);
  return Qnil;
}

// Seconds for `count` deliveries of swp_on_lbutton_down (5, 7) to the registry.
VALUE sim_deliver_many(VALUE, VALUE count) {
  long n = NUM2LONG(count);
  VALUE arguments[2] = {INT2FIX(5), INT2FIX(7)};
  volatile int went_on = 0;
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) went_on += zv::dispatch_event(zv::Event::on_lbutton_down, 2, arguments);
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

struct Asking {
  VALUE observers;
  ID method;
  int answers;
};

VALUE ask_each(VALUE data) {
  Asking& a = *reinterpret_cast<Asking*>(data);
  for (long i = 0; i < RARRAY_LEN(a.observers); ++i) {
    a.answers += rb_respond_to(rb_ary_entry(a.observers, i), a.method);
  }
  return Qnil;
}

// The floor: seconds for `count` times asking each observer of the registry whether it
// responds to swp_on_lbutton_down, all under one rb_protect, the least a delivery that
// may meet an observer's own respond_to? must do.
VALUE sim_floor_many(VALUE, VALUE count) {
  long n = NUM2LONG(count);
  Asking a = {zv::host.observers, rb_intern("swp_on_lbutton_down"), 0};
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) {
    int state = 0;
    rb_protect(ask_each, reinterpret_cast<VALUE>(&a), &state);
    if (state != 0) rb_set_errinfo(Qnil);
  }
  QueryPerformanceCounter(&end);
  RB_GC_GUARD(a.observers);
  return rb_float_new(seconds_between(start, end));
}

}  // namespace

void define_observer_bench(VALUE module) {
  VALUE bench = rb_define_module_under(module, "ObserverBench");
  rb_define_module_function(bench, "register", RUBY_METHOD_FUNC(sim_register), 1);
  rb_define_module_function(bench, "deliver_many", RUBY_METHOD_FUNC(sim_deliver_many), 1);
  rb_define_module_function(bench, "floor_many", RUBY_METHOD_FUNC(sim_floor_many), 1);
}

}  // namespace insides
