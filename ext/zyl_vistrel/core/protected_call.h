// Calls into Ruby that must not unwind into native frames: window procedures and timer
// callbacks run Ruby code only through here (or through the observer calls built on it).
#pragma once

#include "core/platform.h"

namespace zv {

// Runs fn(data) under rb_protect. Whatever stopped it is reported on $stderr and
// cleared: an exception with its message and backtrace, any other non-local exit
// (throw, break, a proc's return) as one fixed line (report_escape). Returns whether fn
// completed.
bool run_protected(VALUE (*fn)(VALUE), VALUE data);

// How many protected calls have begun so far: a caller that finds the count unchanged
// knows that no Ruby code of anyone's ran meanwhile. Read twice for every message a hook
// handles, so read in place.
extern uint64_t protected_calls_begun;
inline uint64_t protected_call_count() { return protected_calls_begun; }

// What stopped a protected call, taken from Ruby (and cleared there).
VALUE take_escape();

// As run_protected, but what stopped fn is cleared and handed to the caller in
// `escaped` (for report_escape or a report of its own) instead of being reported.
// Inline: a delivery to observers that hear nothing is little more than this call.
inline bool run_protected_quietly(VALUE (*fn)(VALUE), VALUE data, VALUE* escaped) {
  ++protected_calls_begun;
  int state = 0;
  rb_protect(fn, data, &state);
  if (state == 0) return true;
  *escaped = take_escape();
  return false;
}

// Reports what stopped a protected call, as run_protected does; never raises.
void report_escape(VALUE escaped);

// Whether what stopped a protected call is an exception object: what rb_errinfo holds
// after a throw, a break or a proc's return is the VM's own record of the jump, not an
// object a method may be called on.
bool is_exception(VALUE escaped);

// Writes an exception's message and backtrace to $stderr; never raises.
void print_exception(VALUE exception);

}  // namespace zv
