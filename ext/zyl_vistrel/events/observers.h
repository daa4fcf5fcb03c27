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

// Deliveries nest when an observer's command raises further events before its event
// returns. Beyond this depth an event is not delivered, as if no observer were
// registered, and one fixed line on $stderr says so: an observer that answers an event
// with a command raising it again would otherwise recurse until the stack runs out.
const int kMaxNestedDeliveries = 16;

// Begins a delivery: false, after the report, when kMaxNestedDeliveries are under way
// already (a chain of nested deliveries is reported once). Each begin that returned
// true is followed by one end_delivery.
bool begin_delivery();
void end_delivery();

// One call of an observer's method.
struct ObserverCall {
  VALUE receiver;
  ID method;
  const VALUE* argv;
  int argc;
};

// Calls the method under rb_rescue2: Ruby false when it returned the Integer 1
// (consumed), true otherwise, also when it raised (the error then went to the
// receiver's swo_error, or to $stderr). A throw or a break is no exception and passes
// through: call it only inside run_protected.
VALUE call_observer_protected(const ObserverCall& call);

// add_observer and remove_observer on the Sketchup module.
void define_observer_functions(VALUE sketchup_module);

}  // namespace zv
