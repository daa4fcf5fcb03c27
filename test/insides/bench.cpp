// HostSim::Bench: bare window procedures to measure the library's hooks against, and a
// native loop that sends messages and times them.
#include "insides.h"

#include "core/values.h"
#include "events/observers.h"

namespace insides {
namespace {

VALUE bench_receiver = Qnil;  // registered with the collector when first set
ID bench_method = 0;
UINT bench_message = 0;

LRESULT CALLBACK pass_through_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  return host_sim::pass_on(pass_through_proc, window, msg, wparam, lparam);
}

// The Ruby method, called with the pointer position as the viewport hook hands it over.
void call_bench_method(LPARAM lparam) {
  rb_funcall(bench_receiver, bench_method, 2, INT2FIX(static_cast<short>(LOWORD(lparam))),
             INT2FIX(static_cast<short>(HIWORD(lparam))));
}

// Calls the Ruby method once for the chosen message, then passes the message on.
LRESULT CALLBACK calling_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == bench_message) call_bench_method(lparam);
  return host_sim::pass_on(calling_proc, window, msg, wparam, lparam);
}

// The same call as calling_proc, made the least way that keeps an exception from
// unwinding through the procedure and asks the receiver first: under one rb_protect,
// respond_to? and then the call.
VALUE call_if_responding(VALUE lparam) {
  if (rb_respond_to(bench_receiver, bench_method)) call_bench_method(static_cast<LPARAM>(lparam));
  return Qnil;
}

LRESULT CALLBACK calling_safely_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == bench_message) {
    int state = 0;
    rb_protect(call_if_responding, static_cast<VALUE>(lparam), &state);
    if (state != 0) rb_set_errinfo(Qnil);
  }
  return host_sim::pass_on(calling_safely_proc, window, msg, wparam, lparam);
}

// What an asking procedure asks: for each of its messages a method of one receiver.
struct Asking {
  VALUE receiver = Qnil;  // registered with the collector when first set
  UINT messages[8] = {};
  ID methods[8] = {};
  int count = 0;
};
Asking asking;

ID asked_method(UINT msg) {
  for (int i = 0; i < asking.count; ++i) {
    if (asking.messages[i] == msg) return asking.methods[i];
  }
  return 0;
}

volatile int asking_answers = 0;

// Asks whether the receiver responds to the message's method, in the first of the two
// ways that let no Ruby code run unprotected: after the checks that its class keeps
// Ruby's own respond_to? and respond_to_missing?, then passes the message on.
LRESULT CALLBACK asking_checked_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  ID method = asked_method(msg);
  if (method != 0 && zv::keeps_rubys_own_respond_to(asking.receiver)) {
    asking_answers += rb_respond_to(asking.receiver, method);
  }
  return host_sim::pass_on(asking_checked_proc, window, msg, wparam, lparam);
}

VALUE ask_receiver(VALUE method) {
  return rb_respond_to(asking.receiver, static_cast<ID>(method)) ? Qtrue : Qfalse;
}

// The same question in the other way: under rb_protect.
LRESULT CALLBACK asking_protected_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  ID method = asked_method(msg);
  if (method != 0) {
    int state = 0;
    asking_answers += RTEST(rb_protect(ask_receiver, static_cast<VALUE>(method), &state));
    if (state != 0) rb_set_errinfo(Qnil);
  }
  return host_sim::pass_on(asking_protected_proc, window, msg, wparam, lparam);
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

VALUE sim_subclass_calling_safely(VALUE, VALUE window) {
  host_sim::subclass_window(window_arg(window), calling_safely_proc);
  return Qnil;
}

// Subclasses the window with a procedure that asks `receiver` whether it responds to the
// method `methods` (message => Symbol) names for each message, :checked or :protected.
VALUE sim_subclass_asking(VALUE, VALUE window, VALUE receiver, VALUE way, VALUE methods) {
  HWND handle = window_arg(window);
  bool checked = way == ID2SYM(rb_intern("checked"));
  if (!checked && way != ID2SYM(rb_intern("protected"))) rb_raise(rb_eArgError, "way: :checked or :protected");
  Check_Type(methods, T_HASH);
  VALUE pairs = rb_funcall(methods, rb_intern("to_a"), 0);
  if (RARRAY_LEN(pairs) > 8) rb_raise(rb_eArgError, "at most 8 messages");
  asking.count = 0;
  for (long i = 0; i < RARRAY_LEN(pairs); ++i) {
    VALUE pair = rb_ary_entry(pairs, i);
    asking.messages[asking.count] = zv::to_uint32(rb_ary_entry(pair, 0));
    asking.methods[asking.count] = SYM2ID(rb_ary_entry(pair, 1));
    ++asking.count;
  }
  if (NIL_P(asking.receiver)) rb_gc_register_address(&asking.receiver);
  asking.receiver = receiver;
  host_sim::subclass_window(handle, checked ? asking_checked_proc : asking_protected_proc);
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
// sizes, shows nor hides the window: what the hooks read and find no event in; :rect at
// a drag rectangle (WM_SIZING, WM_MOVING).
VALUE sim_send_many(VALUE, VALUE window, VALUE message, VALUE wparam, VALUE lparam, VALUE count) {
  HWND handle = window_arg(window);
  UINT msg = zv::to_uint32(message);
  WPARAM w = static_cast<WPARAM>(zv::to_uint64(wparam));
  STYLESTRUCT style = {};
  WINDOWPOS pos = {handle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                                                    0x1800};  // 0x1800: no client size or move to follow
  RECT rect = {10, 20, 810, 620};
  LPARAM l;
  if (lparam == ID2SYM(rb_intern("rect"))) {
    l = reinterpret_cast<LPARAM>(&rect);  // a drag rectangle, left as it is by both sides
  } else if (lparam == ID2SYM(rb_intern("style"))) {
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
  long n = NUM2LONG(count);
  volatile int answers = 0;
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) {
    if (zv::keeps_rubys_own_respond_to(receiver)) answers += rb_respond_to(receiver, id);
  }
  QueryPerformanceCounter(&end);
  return rb_float_new(seconds_between(start, end));
}

}  // namespace

void define_bench(VALUE module) {
  VALUE bench = rb_define_module_under(module, "Bench");
  rb_define_module_function(bench, "subclass_pass_through", RUBY_METHOD_FUNC(sim_subclass_pass_through), 1);
  rb_define_module_function(bench, "subclass_calling", RUBY_METHOD_FUNC(sim_subclass_calling), 4);
  rb_define_module_function(bench, "subclass_calling_safely", RUBY_METHOD_FUNC(sim_subclass_calling_safely), 1);
  rb_define_module_function(bench, "subclass_asking", RUBY_METHOD_FUNC(sim_subclass_asking), 4);
  rb_define_module_function(bench, "send_many", RUBY_METHOD_FUNC(sim_send_many), 5);
  rb_define_module_function(bench, "funcall_many", RUBY_METHOD_FUNC(sim_funcall_many), 3);
  rb_define_module_function(bench, "respond_to_many", RUBY_METHOD_FUNC(sim_respond_to_many), 3);
  rb_define_module_function(bench, "protect_many", RUBY_METHOD_FUNC(sim_protect_many), 1);
  rb_define_module_function(bench, "safe_respond_to_many", RUBY_METHOD_FUNC(sim_safe_respond_to_many), 3);
}

}  // namespace insides
