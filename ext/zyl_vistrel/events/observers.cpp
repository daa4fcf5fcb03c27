#include "events/observers.h"

#include "core/protected_call.h"
#include "core/timers.h"
#include "core/values.h"
#include "host/host_state.h"

namespace zv {
namespace {

// How delivery stays cheap and correct while observers change the registry under it.
//
// - host.observers is the registry. A delivery keeps the Array it began with as its
//   snapshot (on the dispatching frame's stack, so the collector sees it) and walks it.
// - The snapshot is never changed while a delivery walks it: every change of the
//   registry goes through registry_for_change, which, while any delivery is under way,
//   first replaces host.observers by a copy. No delivery has to copy the Array itself.
// - registry_generation counts every change. While it equals the generation a delivery
//   began with, every observer of the snapshot is still registered; once it differs,
//   each observer is looked up in the registry again before its call, so one removed
//   during the delivery is not called. remove_observer takes away every element == to
//   its argument (rb_ary_delete), but this lookup is by identity: no observer's own ==
//   (which may raise) decides whether another observer still gets the event.
// - The first-responder shortcut: the delivery first looks for the first observer that
//   responds to the event's method (find_responder, as far as it may outside a
//   protection, then inside the delivery's). When none does, no argument is copied and
//   nothing else runs. When one does, the walk starts over at 0 with the observers as
//   they are now; the ones before the first responder are known not to respond as long
//   as the generation stands still (nothing but respond_to? has run), and are asked
//   again once it moved, since a respond_to? may have changed the registry.

uint64_t registry_generation = 0;
int deliveries_under_way = 0;
// Whether the deliveries under way refused one already: a chain of them is reported
// once, however often it comes back to the limit while it unwinds.
bool nesting_reported = false;

const char kNestingReport[] =
    "Zyl::Vistrel: an event nested %d deep in other events was not delivered";

VALUE write_nesting_report(VALUE) {
  VALUE line = rb_sprintf(kNestingReport, kMaxNestedDeliveries);
  rb_io_puts(1, &line, rb_stderr);
  return Qnil;
}

// The registry, ready to be changed.
VALUE registry_for_change() {
  if (deliveries_under_way > 0) host.observers = rb_ary_dup(host.observers);
  ++registry_generation;
  return host.observers;
}

// One observer's method call, and where a delivery stands in it: `calling` is true only
// while the method itself runs, so that what escapes it is told from what escapes the
// respond_to? before it.
struct Call {
  VALUE receiver;
  ID method;
  int argc;
  const VALUE* argv;
  bool calling;
  bool consumed;
};

// Each String argument as a copy of the receiver's own.
void copy_arguments(int argc, const VALUE* argv, VALUE* copies) {
  for (int i = 0; i < argc; ++i) {
    VALUE value = argv[i];
    copies[i] = RB_TYPE_P(value, T_STRING) ? rb_str_dup(value) : value;
  }
}

// Calls the method; the Integer 1 as its answer consumes the event.
void call_method(Call& c) {
  c.calling = true;
  VALUE result = rb_funcall2(c.receiver, c.method, c.argc, c.argv);
  c.calling = false;
  if (result == INT2FIX(1)) c.consumed = true;
}

struct ErrorReport {
  VALUE receiver;
  VALUE exception;
};

VALUE call_swo_error(VALUE data) {
  const ErrorReport& report = *reinterpret_cast<const ErrorReport*>(data);
  return rb_funcall2(report.receiver, event_id(Event::error), 1, &report.exception);
}

VALUE print_swo_error_failure(VALUE, VALUE exception) {
  print_exception(exception);
  return Qnil;
}

// An observer's exception goes to its swo_error when it has one (and was not in
// swo_error already), else to $stderr.
VALUE report_observer_error(VALUE data) {
  const ErrorReport& report = *reinterpret_cast<const ErrorReport*>(data);
  ID swo_error = event_id(Event::error);
  if (!rb_respond_to(report.receiver, swo_error)) {
    print_exception(report.exception);
    return Qnil;
  }
  rb_rescue2(ZV_RESCUE_BODY(call_swo_error), data, ZV_RESCUE_HANDLER(print_swo_error_failure), Qnil,
             rb_eException, static_cast<VALUE>(0));
  return Qnil;
}

// What stopped a delivery at a call: an exception of the observer's method goes to the
// observer; anything else (an exception of respond_to?, a throw, a break) is reported
// on $stderr. The delivery goes on with the next observer either way.
void report_failure(const Call& c, VALUE escaped) {
  if (c.calling && is_exception(escaped) && c.method != event_id(Event::error)) {
    ErrorReport report = {c.receiver, escaped};
    run_protected(report_observer_error, reinterpret_cast<VALUE>(&report));
  } else {
    report_escape(escaped);
  }
  RB_GC_GUARD(escaped);
}

// Whether the very object is in the registry.
bool is_registered(VALUE observer) {
  VALUE registry = host.observers;
  for (long i = 0; i < RARRAY_LEN(registry); ++i) {
    if (rb_ary_entry(registry, i) == observer) return true;
  }
  return false;
}

// The state of one delivery, kept outside the protected call so that it can resume
// after something escaped one observer's call.
struct Delivery {
  ID method;
  int argc;
  const VALUE* argv;
  VALUE* call_arguments;  // on the dispatching frame's stack, seen by the collector
  VALUE snapshot;         // the observers as the delivery began; on the stack too
  long first_responder;   // -1 while not known
  long index;
  uint64_t generation;    // the registry's generation as the delivery began
  Call call;              // the call under way
};

// What a search found: `unknown` where it stopped outside a protection, `failed` where a
// question raised or jumped inside one.
enum class Search { none, found, unknown, failed };

// The one search of a list of observers for the first that responds to `method`, from
// `*index` on, which it leaves at that observer (or at the one it stopped at). Outside a
// protection (`inside` false) it asks the first kPlainQuestions observers of the list
// at most, each by ask_outside, and stops with `unknown` at the first it may not ask
// there; inside one it asks each by ask_inside (which may raise: `*index` then names the
// observer whose question failed).
inline Search find_responder(VALUE list, long* index, ID method, bool inside) {
  if (!inside && kPlainQuestions == 0) return *index < RARRAY_LEN(list) ? Search::unknown : Search::none;
  for (; *index < RARRAY_LEN(list); ++*index) {
    VALUE observer = rb_ary_entry(list, *index);
    if (inside) {
      if (ask_inside(observer, method)) return Search::found;
      continue;
    }
    if (*index >= kPlainQuestions) return Search::unknown;
    Answer answer = ask_outside(observer, method);
    if (answer == Answer::unknown) return Search::unknown;
    if (answer == Answer::yes) return Search::found;
  }
  return Search::none;
}

// Up to the first responder no Ruby code has run since the search: what it learned
// still holds, and the observers before it are known not to respond.
bool responds(const Delivery& d, VALUE observer) {
  bool as_searched = d.index <= d.first_responder && registry_generation == d.generation;
  if (as_searched) return d.index == d.first_responder;
  return ask_inside(observer, d.method);
}

// The search inside a protection, as far as an earlier part left it: where a question
// failed, `*index` names that observer and `*escaped` holds what escaped it.
struct Question {
  VALUE list;
  long index;
  ID method;
  Search search;
};

VALUE ask_each_inside(VALUE data) {
  Question& q = *reinterpret_cast<Question*>(data);
  q.search = find_responder(q.list, &q.index, q.method, true);
  return Qnil;
}

Search search_inside(VALUE list, long* index, ID method, VALUE* escaped) {
  Question q = {list, *index, method, Search::none};
  bool completed = run_protected_quietly(ask_each_inside, reinterpret_cast<VALUE>(&q), escaped);
  *index = q.index;
  RB_GC_GUARD(list);
  return completed ? q.search : Search::failed;
}

VALUE deliver(VALUE data) {
  Delivery& d = *reinterpret_cast<Delivery*>(data);
  if (d.first_responder < 0) {
    if (find_responder(d.snapshot, &d.index, d.method, true) == Search::none) return Qfalse;
    d.first_responder = d.index;
    // The observers as they are now; when the search itself changed them (an
    // observer's respond_to? can), nothing it learned is trusted below.
    d.snapshot = host.observers;
    d.index = 0;
  }
  for (; d.index < RARRAY_LEN(d.snapshot); ++d.index) {
    VALUE observer = rb_ary_entry(d.snapshot, d.index);
    if (registry_generation != d.generation && !is_registered(observer)) {
      continue;  // removed during this delivery
    }
    d.call.receiver = observer;
    d.call.calling = false;
    if (!responds(d, observer)) continue;
    copy_arguments(d.argc, d.argv, d.call_arguments);
    call_method(d.call);
  }
  return Qtrue;
}

// One call to one observer (a window's own), under protection when it needs some.
struct SingleCall {
  Call call;
  const VALUE* argv;      // the arguments as given; call.argv holds the copies
  VALUE* call_arguments;  // on the delivering frame's stack, seen by the collector
  bool ask;               // respond_to? is the observer's own: asked inside the protection
};

VALUE call_single(VALUE data) {
  SingleCall& s = *reinterpret_cast<SingleCall*>(data);
  if (s.ask && !ask_inside(s.call.receiver, s.call.method)) return Qnil;
  copy_arguments(s.call.argc, s.argv, s.call_arguments);
  call_method(s.call);
  return Qnil;
}

// Begins a delivery: false, after the report, when kMaxNestedDeliveries are under way
// already (a chain of nested deliveries is reported once). Each begin that returned
// true is followed by one end_delivery.
bool begin_delivery() {
  if (deliveries_under_way >= kMaxNestedDeliveries) {
    if (!nesting_reported) run_protected(write_nesting_report, Qnil);
    nesting_reported = true;
    return false;
  }
  ++deliveries_under_way;
  return true;
}

void end_delivery() {
  if (--deliveries_under_way == 0) nesting_reported = false;
}

// The timer action of dispatch_event_later: the event, then its arguments.
void dispatch_deferred_event(UINT_PTR, int argc, const VALUE* argv) {
  dispatch_event(static_cast<Event>(FIX2INT(argv[0])), argc - 1, argv + 1);
}

VALUE sketchup_add_observer(VALUE, VALUE object) {
  if (RTEST(rb_ary_includes(host.observers, object))) return Qfalse;
  check_observer_object(object);
  rb_ary_push(registry_for_change(), object);
  return Qtrue;
}

VALUE sketchup_remove_observer(VALUE, VALUE object) {
  if (!RTEST(rb_ary_includes(host.observers, object))) return Qfalse;
  rb_ary_delete(registry_for_change(), object);
  return Qtrue;
}

}  // namespace

bool has_observers() { return !NIL_P(host.observers) && RARRAY_LEN(host.observers) != 0; }

bool is_observed(Event event) {
  if (!has_observers()) return false;
  VALUE list = host.observers;
  long index = 0;
  Search search = find_responder(list, &index, event_id(event), false);
  if (search != Search::unknown) return search == Search::found;
  // An observer's respond_to? may raise events in its turn: it counts as a delivery.
  if (!begin_delivery()) return false;
  VALUE escaped = Qnil;
  search = search_inside(list, &index, event_id(event), &escaped);
  end_delivery();
  RB_GC_GUARD(list);
  RB_GC_GUARD(escaped);
  // A question that failed: the delivery will report it, and the event is observed.
  return search != Search::none;
}

// The delivery once the search found a responder (at `index` of the registry as it is
// now) or failed (at `index` of `list`, where the search goes on after the report). Out
// of line: its frame (the argument copies, the delivery's state) is made only for an
// event that some observer hears.
__attribute__((noinline)) bool deliver_found(Event event, int argc, const VALUE* argv, VALUE list, uint64_t generation,
                   Search search, long index, VALUE escaped) {
  if (argc > kMaxEventArguments) argc = kMaxEventArguments;
  VALUE call_arguments[kMaxEventArguments] = {};
  Delivery d = {event_id(event), argc, argv, call_arguments, host.observers, -1, 0,
                generation, {Qnil, event_id(event), argc, call_arguments, false, false}};
  if (search == Search::found) {
    d.first_responder = index;
  } else {
    report_escape(escaped);
    d.snapshot = list;
    d.index = index + 1;
  }
  // One protection covers the delivery. Whatever escapes a call (an observer's
  // exception, one of respond_to? or ==, a throw or a break) stops the walk at that
  // observer; it is reported, and the walk goes on from the next one.
  escaped = Qnil;
  while (!run_protected_quietly(deliver, reinterpret_cast<VALUE>(&d), &escaped)) {
    report_failure(d.call, escaped);
    ++d.index;
  }
  RB_GC_GUARD(d.snapshot);
  RB_GC_GUARD(list);
  RB_GC_GUARD(escaped);
  return !(d.call.consumed && is_consumable(event));
}

bool dispatch_event(Event event, int argc, const VALUE* argv) {
  if (!has_observers()) return true;
  VALUE list = host.observers;
  uint64_t generation = registry_generation;
  long index = 0;
  // As far as the questions may be put outside a protection, the search needs none; and
  // an event no observer responds to makes nothing: no copy, no delivery's state.
  Search search = find_responder(list, &index, event_id(event), false);
  if (search == Search::none) return true;
  if (!begin_delivery()) return true;
  VALUE escaped = Qnil;
  if (search == Search::unknown) search = search_inside(list, &index, event_id(event), &escaped);
  bool go_on = search == Search::none ||
               deliver_found(event, argc, argv, list, generation, search, index, escaped);
  end_delivery();
  RB_GC_GUARD(list);
  RB_GC_GUARD(escaped);
  return go_on;
}

bool deliver_to_observer(VALUE observer, Event event, Answer answer, int argc, const VALUE* argv) {
  ID method = event_id(event);
  bool plain = answer != Answer::unknown;
  if (answer == Answer::no) return true;
  if (!begin_delivery()) return true;
  if (argc > kMaxEventArguments) argc = kMaxEventArguments;
  VALUE call_arguments[kMaxEventArguments] = {};
  SingleCall s = {{observer, method, argc, call_arguments, false, false}, argv, call_arguments, !plain};
  VALUE escaped = Qnil;
  if (!run_protected_quietly(call_single, reinterpret_cast<VALUE>(&s), &escaped)) {
    report_failure(s.call, escaped);
  }
  end_delivery();
  RB_GC_GUARD(observer);
  RB_GC_GUARD(escaped);
  return !(s.call.consumed && is_consumable(event));
}

UINT_PTR dispatch_event_later(UINT milliseconds, Event event, int argc, const VALUE* argv) {
  if (argc < 0 || argc >= kMaxTimerArguments) return 0;
  VALUE values[kMaxTimerArguments] = {INT2FIX(static_cast<int>(event))};
  for (int i = 0; i < argc; ++i) values[i + 1] = argv[i];
  return start_timer(milliseconds, dispatch_deferred_event, argc + 1, values);
}

void define_observer_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "add_observer",
                            RUBY_METHOD_FUNC(sketchup_add_observer), 1);
  rb_define_module_function(sketchup_module, "remove_observer",
                            RUBY_METHOD_FUNC(sketchup_remove_observer), 1);
}

}  // namespace zv
