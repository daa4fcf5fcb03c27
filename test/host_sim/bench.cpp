// HostSim::Bench: bare window procedures to measure the library's hooks against, and a
// native loop that sends messages and times them.
#include "host_sim.h"

#include "core/values.h"

namespace host_sim {
namespace {

std::map<HWND, WNDPROC> saved_procs;
VALUE bench_receiver = Qnil;  // registered with the collector when first set
ID bench_method = 0;
UINT bench_message = 0;

LRESULT CALLBACK pass_through_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(saved_procs[window], window, msg, wparam, lparam);
}

// Calls the Ruby method once for the chosen message, with the pointer position as the
// viewport hook hands it over, then passes the message on.
LRESULT CALLBACK calling_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == bench_message) {
    rb_funcall(bench_receiver, bench_method, 2, INT2FIX(static_cast<short>(LOWORD(lparam))),
               INT2FIX(static_cast<short>(HIWORD(lparam))));
  }
  return CallWindowProcW(saved_procs[window], window, msg, wparam, lparam);
}

void subclass(HWND window, WNDPROC proc) {
  if (saved_procs.count(window) == 0) {
    saved_procs[window] = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  }
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

VALUE rb_subclass_pass_through(VALUE, VALUE window) {
  subclass(window_arg(window), pass_through_proc);
  return Qnil;
}

VALUE rb_subclass_calling(VALUE, VALUE window, VALUE message, VALUE receiver, VALUE method) {
  HWND handle = window_arg(window);
  bench_message = zv::to_uint32(message);
  bench_method = SYM2ID(method);
  if (NIL_P(bench_receiver)) rb_gc_register_address(&bench_receiver);
  bench_receiver = receiver;
  subclass(handle, calling_proc);
  return Qnil;
}

// Sends the message `count` times; returns the seconds it took.
VALUE rb_send_many(VALUE, VALUE window, VALUE message, VALUE wparam, VALUE lparam, VALUE count) {
  HWND handle = window_arg(window);
  UINT msg = zv::to_uint32(message);
  WPARAM w = static_cast<WPARAM>(zv::to_uint64(wparam));
  LPARAM l = static_cast<LPARAM>(zv::to_int64(lparam));
  long n = NUM2LONG(count);
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) SendMessageW(handle, msg, w, l);
  QueryPerformanceCounter(&end);
  return rb_float_new(static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart);
}

}  // namespace

void define_bench(VALUE module) {
  VALUE bench = rb_define_module_under(module, "Bench");
  rb_define_module_function(bench, "subclass_pass_through", RUBY_METHOD_FUNC(rb_subclass_pass_through), 1);
  rb_define_module_function(bench, "subclass_calling", RUBY_METHOD_FUNC(rb_subclass_calling), 4);
  rb_define_module_function(bench, "send_many", RUBY_METHOD_FUNC(rb_send_many), 5);
}

}  // namespace host_sim
