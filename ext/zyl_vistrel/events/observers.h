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

// Whether any observer is registered at all. Asks no observer anything (no call into
// Ruby, a few reads): what a hook asks before it gathers arguments that cost calls into
// the window system. True does not mean that any observer hears the event.
bool has_observers();

// Whether some registered observer may hear the event: one responds to its method, or
// asking one failed (a delivery would then report that and go on, so the event counts
// as observed). Asks the observers themselves, the way a delivery asks them, so it costs
// what a delivery that finds no responder costs: what a hook asks before it gathers
// arguments that cost calls into the host (the page calls of the page events). Raises
// nothing.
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

// How the library asks an observer whether it responds to an event's method: the one
// place every delivery, is_observed and the window observers' hook ask through.
//
// rb_respond_to runs Ruby code when the observer's class has a respond_to? or
// respond_to_missing? of its own, and Ruby code may raise or jump: so a question is put
// either inside a protection, or outside one only after the two checks that say Ruby's
// own methods answer it. Which is cheaper depends on the Ruby: where a protection costs
// less than the two checks (Ruby 3 and later), every question is put inside one; on
// older Rubies, where a protection costs several times the checks, the first
// kPlainQuestions observers of a search are asked outside, and the rest (if it comes to
// them) inside one protection. Nothing is kept between questions: an observer may define
// its methods, respond_to? among them, at any time.
#if RUBY_API_VERSION_MAJOR >= 3
const long kPlainQuestions = 0;
#else
const long kPlainQuestions = 8;
#endif

// The answer to a question put outside a protection: `unknown` when it may not be
// answered there (see above), and is to be put inside one.
enum class Answer { no, yes, unknown };

inline bool keeps_rubys_own_respond_to(VALUE observer) {
  static const ID id_respond_to = rb_intern("respond_to?");
  static const ID id_respond_to_missing = rb_intern("respond_to_missing?");
  VALUE klass = CLASS_OF(observer);
  return rb_method_basic_definition_p(klass, id_respond_to) &&
         rb_method_basic_definition_p(klass, id_respond_to_missing);
}

// Whether the observer responds, asked outside any protection. Raises nothing, runs no
// Ruby code. What a window observer's hook asks for every message that makes an event,
// before it makes the event's arguments (so inline).
inline Answer ask_outside(VALUE observer, ID method) {
  if (kPlainQuestions == 0 || !keeps_rubys_own_respond_to(observer)) return Answer::unknown;
  return rb_respond_to(observer, method) ? Answer::yes : Answer::no;
}

// Whether the observer responds, asked inside a protection: may run Ruby code, raise or
// jump.
inline bool ask_inside(VALUE observer, ID method) { return rb_respond_to(observer, method) != 0; }

// Delivers one event to one observer (a window's own), as dispatch_event delivers it to
// each registered one, after ask_outside gave `answer` (not `no`; `unknown` puts the
// question inside the delivery's protection). Returns true when the host should go on
// with the message.
bool deliver_to_observer(VALUE observer, Event event, Answer answer, int argc, const VALUE* argv);

// add_observer and remove_observer on the Sketchup module.
void define_observer_functions(VALUE sketchup_module);

}  // namespace zv
