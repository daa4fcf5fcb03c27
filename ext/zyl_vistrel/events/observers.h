// The observer registry and event delivery. Every call into Ruby from a window
// procedure or a timer goes through here: nothing raised in Ruby leaves these routines.
#pragma once

#include "core/platform.h"
#include "events/event_names.h"

namespace zv {

// Delivers one event to every registered observer that responds to it, each with its
// own copies of String arguments. Returns true when the host should go on with the
// message, false when an observer consumed a consumable ("swp_") event by returning
// the Integer 1.
bool dispatch_event(Event event, int argc, const VALUE* argv);

// One call of an observer's method.
struct ObserverCall {
  VALUE receiver;
  ID method;
  const VALUE* argv;
  int argc;
};

// Calls the method under rb_rescue2: Ruby false when it returned the Integer 1
// (consumed), true otherwise, also when it raised (the error then went to the
// receiver's swo_error, or to $stderr).
VALUE call_observer_protected(const ObserverCall& call);

// Writes an exception's message and backtrace to $stderr; never raises.
void print_exception(VALUE exception);

// Runs fn(data) under rb_protect; an exception is printed to $stderr and swallowed.
// Returns whether fn completed.
bool run_protected(VALUE (*fn)(VALUE), VALUE data);

// add_observer and remove_observer on the Sketchup module.
void register_observer_functions(VALUE sketchup_module);

}  // namespace zv
