// Calls into Ruby that must not unwind into native frames: window procedures and timer
// callbacks run Ruby code only through here (or through the observer calls built on it).
#pragma once

#include "core/platform.h"

namespace zv {

// Runs fn(data) under rb_protect. Whatever stopped it is reported on $stderr and
// cleared: an exception with its message and backtrace, any other non-local exit
// (throw, break, a proc's return) as one fixed line. Returns whether fn completed.
bool run_protected(VALUE (*fn)(VALUE), VALUE data);

// Writes an exception's message and backtrace to $stderr; never raises.
void print_exception(VALUE exception);

}  // namespace zv
