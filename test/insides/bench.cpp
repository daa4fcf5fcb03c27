// HostSim::Bench: bare window procedures to measure the library's hooks against, and a
// native loop that sends messages and times them.
#include "insides.h"

#include "core/values.h"

namespace insides {
namespace {

VALUE bench_receiver = Qnil;  // registered with the collector when first set
ID bench_method = 0;
UINT bench_message = 0;

LRESULT CALLBACK pass_through_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  return host_sim::pass_on(pass_through_proc, window, msg, wparam, lparam);
}

// Calls the Ruby method once for the chosen message, with the pointer position as the
// viewport hook hands it over, then passes the message on.
LRESULT CALLBACK calling_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == bench_message) {
    rb_funcall(bench_receiver, bench_method, 2, INT2FIX(static_cast<short>(LOWORD(lparam))),
               INT2FIX(static_cast<short>(HIWORD(lparam))));
  }
  return host_sim::pass_on(calling_proc, window, msg, wparam, lparam);
}

VALUE sim_subclass_pass_through(VALUE, VALUE window) {
  host_sim::subclass_window(window_arg(window), pass_through_proc);
  return Qnil;
}

VALUE sim_subclass_calling(VALUE, VALUE window, VALUE message, VALUE receiver, VALUE method) {
  HWND handle = window_arg(window);
  bench_message = zv::to_uint32(message);
  bench_method = SYM2ID(method);
  if (NIL_P(bench_receiver)) rb_gc_register_address(&bench_receiver);
  bench_receiver = receiver;
  host_sim::subclass_window(handle, calling_proc);
  return Qnil;
}

double seconds_between(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// Sends the message `count` times; returns the seconds it took. An lParam of :style
// points at a STYLESTRUCT that changes nothing (old and new both `wparam`'s WS_EX_
// CLIENTEDGE or WS_VISIBLE style), :window_pos at a WINDOWPOS that neither moves,
// sizes, shows nor hides the window: what the hooks read and find no event in.
VALUE sim_send_many(VALUE, VALUE window, VALUE message, VALUE wparam, VALUE lparam, VALUE count) {
  HWND handle = window_arg(window);
  UINT msg = zv::to_uint32(message);
  WPARAM w = static_cast<WPARAM>(zv::to_uint64(wparam));
  STYLESTRUCT style = {};
  WINDOWPOS pos = {handle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                                                    0x1800};  // 0x1800: no client size or move to follow
  LPARAM l;
  if (lparam == ID2SYM(rb_intern("style"))) {
    style.styleOld = style.styleNew = static_cast<int>(w) == GWL_EXSTYLE ? WS_EX_CLIENTEDGE : WS_VISIBLE;
    l = reinterpret_cast<LPARAM>(&style);
  } else if (lparam == ID2SYM(rb_intern("window_pos"))) {
    l = reinterpret_cast<LPARAM>(&pos);
  } else {
    l = static_cast<LPARAM>(zv::to_int64(lparam));
  }
  long n = NUM2LONG(count);
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) SendMessageW(handle, msg, w, l);
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

// Seconds for `count` calls of receiver.method(5, 7) from C: one Ruby call, as a
// procedure that calls one method makes it.
VALUE sim_funcall_many(VALUE, VALUE receiver, VALUE method, VALUE count) {
  ID id = SYM2ID(method);
  long n = NUM2LONG(count);
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) rb_funcall(receiver, id, 2, INT2FIX(5), INT2FIX(7));
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

VALUE do_nothing(VALUE value) { return value; }

// Seconds for `count` rb_protect calls of a function that does nothing: what one
// protection costs on this Ruby.
VALUE sim_protect_many(VALUE, VALUE count) {
  long n = NUM2LONG(count);
  int state = 0;
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) rb_protect(do_nothing, Qnil, &state);
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

// Seconds for `count` rb_respond_to(receiver, method): what asking one observer costs
// at the least.
VALUE sim_respond_to_many(VALUE, VALUE receiver, VALUE method, VALUE count) {
  ID id = SYM2ID(method);
  long n = NUM2LONG(count);
  volatile int answers = 0;
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) answers += rb_respond_to(receiver, id);
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

// Seconds for `count` questions of receiver.respond_to?(method) asked the way that may
// skip a protection: first whether its class keeps Ruby's own respond_to? and
// respond_to_missing? (then the question runs no Ruby code), then the question. What
// asking an observer costs at the least outside a protection, through Ruby's API.
VALUE sim_safe_respond_to_many(VALUE, VALUE receiver, VALUE method, VALUE count) {
  ID id = SYM2ID(method);
  ID respond_to = rb_intern("respond_to?");
  ID respond_to_missing = rb_intern("respond_to_missing?");
  long n = NUM2LONG(count);
  volatile int answers = 0;
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) {
    VALUE klass = CLASS_OF(receiver);
    if (rb_method_basic_definition_p(klass, respond_to) && rb_method_basic_definition_p(klass, respond_to_missing)) {
      answers += rb_respond_to(receiver, id);
    }
  }
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

}  // namespace

void define_bench(VALUE module) {
  VALUE bench = rb_define_module_under(module, "Bench");
  rb_define_module_function(bench, "subclass_pass_through", RUBY_METHOD_FUNC(sim_subclass_pass_through), 1);
  rb_define_module_function(bench, "subclass_calling", RUBY_METHOD_FUNC(sim_subclass_calling), 4);
  rb_define_module_function(bench, "send_many", RUBY_METHOD_FUNC(sim_send_many), 5);
  rb_define_module_function(bench, "funcall_many", RUBY_METHOD_FUNC(sim_funcall_many), 3);
  rb_define_module_function(bench, "respond_to_many", RUBY_METHOD_FUNC(sim_respond_to_many), 3);
  rb_define_module_function(bench, "protect_many", RUBY_METHOD_FUNC(sim_protect_many), 1);
  rb_define_module_function(bench, "safe_respond_to_many", RUBY_METHOD_FUNC(sim_safe_respond_to_many), 3);
}

}  // namespace insides
