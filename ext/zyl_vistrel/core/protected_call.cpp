#include "core/protected_call.h"

#include "core/host_api.h"

namespace zv {
namespace {

const char kNonLocalExitStopped[] =
    "Zyl::Vistrel: a non-local exit (throw, break or return) was stopped at a window procedure";

VALUE write_exception(VALUE exception) {
  VALUE lines[2] = {rb_funcall(exception, host_api.id_message, 0),
                    rb_funcall(exception, host_api.id_backtrace, 0)};
  rb_io_puts(2, lines, rb_stderr);
  return Qnil;
}

VALUE write_non_local_exit(VALUE) {
  VALUE line = rb_str_new_cstr(kNonLocalExitStopped);
  rb_io_puts(1, &line, rb_stderr);
  return Qnil;
}

// What rb_errinfo holds after a throw, a break or a proc's return is the VM's own
// record of the jump, not an object a method may be called on: only a real exception
// object is reported as one.
bool is_exception(VALUE error) {
  return !SPECIAL_CONST_P(error) && RB_TYPE_P(error, T_OBJECT) &&
         RTEST(rb_obj_is_kind_of(error, rb_eException));
}

}  // namespace

void print_exception(VALUE exception) {
  int state = 0;
  rb_protect(write_exception, exception, &state);
  if (state != 0) rb_set_errinfo(Qnil);  // $stderr itself failed: nothing more to do
}

bool run_protected(VALUE (*fn)(VALUE), VALUE data) {
  int state = 0;
  rb_protect(fn, data, &state);
  if (state == 0) return true;
  VALUE error = rb_errinfo();
  rb_set_errinfo(Qnil);
  if (is_exception(error)) {
    print_exception(error);
  } else {
    rb_protect(write_non_local_exit, Qnil, &state);
    rb_set_errinfo(Qnil);
  }
  return false;
}

}  // namespace zv
