// The observer registry and event delivery. Every call of an observer from a window
// procedure or a timer goes through here: nothing raised in Ruby leaves these routines.
// An observer's exception goes to its swo_error, or to $stderr when it has none; a
// throw or a break out of it is stopped and reported; the next observer still gets the
// event.
#pragma once

#include "core/platform.h"
#include "events/event_names.h"

namespace zv {

// Delivers one event to every registered observer that responds to it, each with its
// own copies of String arguments. Returns true when the host should go on with the
// message, false when an observer consumed a consumable ("swp_") event by returning
// the Integer 1.
bool dispatch_event(Event event, int argc, const VALUE* argv);

// Whether any observer is registered: what a hook asks before it gathers arguments that
// cost calls into the window system.
bool has_observers();

// Whether some registered observer may receive the event: one responds to its method,
// or one's respond_to? fails (the delivery then reports that and goes on). What a hook
// asks before it gathers arguments that cost calls into the host. Raises nothing.
bool is_observed(Event event);

// Delivers the event `milliseconds` from now, from a one-shot timer (core/timers.h),
// with arguments that must be immediates (Fixnums, true, false, nil) and at most
// three: nothing in a timer is seen by the collector. Returns the timer's id, 0 when
// none was armed (the event will not come then).
UINT_PTR dispatch_event_later(UINT milliseconds, Event event, int argc, const VALUE* argv);

// Deliveries nest when an observer's command raises further events before its event
// returns. Beyond this depth an event is not delivered, as if no observer were
// registered, and one fixed line on $stderr says so: an observer that answers an event
// with a command raising it again would otherwise recurse until the stack runs out.
const int kMaxNestedDeliveries = 16;

// Whether asking the observer respond_to? runs no Ruby code: its class keeps Ruby's own
// respond_to? and respond_to_missing?. The answer then needs no protection.
inline bool asks_plainly(VALUE observer) {
  static const ID id_respond_to = rb_intern("respond_to?");
  static const ID id_respond_to_missing = rb_intern("respond_to_missing?");
  VALUE klass = CLASS_OF(observer);
  return rb_method_basic_definition_p(klass, id_respond_to) &&
         rb_method_basic_definition_p(klass, id_respond_to_missing);
}

// Whether one observer (a window's own) answers the event, as far as that is known
// without running Ruby code: `unknown` when its class has a respond_to? or
// respond_to_missing? of its own, which deliver_to_observer then asks under protection.
// What its hook asks before it makes the event's arguments, for every message that
// makes one (so inline). Raises nothing.
enum class Answer { no, yes, unknown };
inline Answer ask_observer(VALUE observer, Event event) {
  if (!asks_plainly(observer)) return Answer::unknown;
  return rb_respond_to(observer, event_id(event)) ? Answer::yes : Answer::no;
}

// Delivers one event to one observer (a window's own), as dispatch_event delivers it to
// each registered one, after ask_observer gave `answer` (not `no`). Returns true when
// the host should go on with the message.
bool deliver_to_observer(VALUE observer, Event event, Answer answer, int argc, const VALUE* argv);

// add_observer and remove_observer on the Sketchup module.
void define_observer_functions(VALUE sketchup_module);

}  // namespace zv
