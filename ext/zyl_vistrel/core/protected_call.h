// Calls into Ruby that must not unwind into native frames: window procedures and timer
// callbacks run Ruby code only through here (or through the observer calls built on it).
#pragma once

#include "core/platform.h"

namespace zv {

// Runs fn(data) under rb_protect. Whatever stopped it is reported on $stderr and
// cleared: an exception with its message and backtrace, any other non-local exit
// (throw, break, a proc's return) as one fixed line. Returns whether fn completed.
bool run_protected(VALUE (*fn)(VALUE), VALUE data);

// How many protected calls have begun so far: a caller that finds it unchanged knows
// that no Ruby code ran meanwhile.
uint64_t protected_call_count();

// Writes an exception's message and backtrace to $stderr; never raises.
void print_exception(VALUE exception);

}  // namespace zv
