#include "core/protected_call.h"

#include "core/host_api.h"

namespace zv {
namespace {

const char kNonLocalExitStopped[] =
    "Zyl::Vistrel: a non-local exit (throw, break or return) was stopped at a window procedure";

struct Reading {
  VALUE receiver;
  ID method;
};

VALUE read(VALUE data) {
  const Reading& r = *reinterpret_cast<const Reading*>(data);
  return rb_funcall(r.receiver, r.method, 0);
}

// receiver.method, or `fallback` when that call does not return.
VALUE read_or(VALUE receiver, ID method, VALUE fallback) {
  Reading r = {receiver, method};
  int state = 0;
  VALUE value = rb_protect(read, reinterpret_cast<VALUE>(&r), &state);
  if (state == 0) return value;
  // Without this the failed reading would stay behind as Ruby's current error.
  rb_set_errinfo(Qnil);
  return fallback;
}

// An exception whose message cannot be read is still reported, by its class's name.
VALUE write_exception(VALUE exception) {
  // The class name is computed before the call, so it is ready if message raises.
  VALUE lines[2] = {read_or(exception, host_api.id_message, rb_class_name(rb_obj_class(exception))),
                    read_or(exception, host_api.id_backtrace, Qnil)};
  rb_io_puts(2, lines, rb_stderr);
  return Qnil;
}

VALUE write_non_local_exit(VALUE) {
  VALUE line = rb_str_new_cstr(kNonLocalExitStopped);
  rb_io_puts(1, &line, rb_stderr);
  return Qnil;
}

}  // namespace

uint64_t protected_calls_begun = 0;

bool is_exception(VALUE escaped) {
  // The type test comes first, so the VM's jump record never reaches rb_obj_is_kind_of.
  return !SPECIAL_CONST_P(escaped) && RB_TYPE_P(escaped, T_OBJECT) &&
         RTEST(rb_obj_is_kind_of(escaped, rb_eException));
}

void print_exception(VALUE exception) {
  int state = 0;
  rb_protect(write_exception, exception, &state);
  if (state != 0) rb_set_errinfo(Qnil);  // $stderr itself failed: nothing more to do
}

VALUE take_escape() {
  VALUE escaped = rb_errinfo();
  rb_set_errinfo(Qnil);
  return escaped;
}

void report_escape(VALUE escaped) {
  if (is_exception(escaped)) {
    print_exception(escaped);
    return;
  }
  int state = 0;
  rb_protect(write_non_local_exit, Qnil, &state);
  if (state != 0) rb_set_errinfo(Qnil);
}

bool run_protected(VALUE (*fn)(VALUE), VALUE data) {
  VALUE escaped = Qnil;
  if (run_protected_quietly(fn, data, &escaped)) return true;
  report_escape(escaped);
  RB_GC_GUARD(escaped);
  return false;
}

}  // namespace zv
