#include "events/observers.h"

#include "core/protected_call.h"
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
//   during the delivery is not called. The lookup is by identity: the very object
//   registered is the one removed, and no observer's own == (which may raise) decides
//   whether another observer still gets the event.
// - The first-responder shortcut: the delivery first looks for the first observer that
//   responds to the event's method. When none does, no argument is copied and nothing
//   else runs. When one does, the walk starts over at 0 with the observers as they are
//   now; the ones before the first responder are known not to respond as long as the
//   generation stands still (nothing but respond_to? has run), and are asked again once
//   it moved.

// Events carry at most this many arguments.
const int kMaxEventArguments = 8;

uint64_t registry_generation = 0;
int deliveries_under_way = 0;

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

VALUE call_observer(VALUE data) {
  const ObserverCall& call = *reinterpret_cast<const ObserverCall*>(data);
  VALUE result = rb_funcall2(call.receiver, call.method, call.argc, call.argv);
  return result == INT2FIX(1) ? Qfalse : Qtrue;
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
  return Qtrue;
}

// An observer's exception goes to its swo_error when it has one (and was not in
// swo_error already), else to $stderr. Counts as not consumed.
VALUE report_observer_error(VALUE data, VALUE exception) {
  const ObserverCall& call = *reinterpret_cast<const ObserverCall*>(data);
  ID swo_error = event_id(Event::error);
  if (call.method == swo_error || !rb_respond_to(call.receiver, swo_error)) {
    print_exception(exception);
    return Qtrue;
  }
  ErrorReport report = {call.receiver, exception};
  rb_rescue2(ZV_RESCUE_BODY(call_swo_error), reinterpret_cast<VALUE>(&report),
             ZV_RESCUE_HANDLER(print_swo_error_failure), Qnil, rb_eException, static_cast<VALUE>(0));
  return Qtrue;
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
// after an exception raised by an observer's respond_to? or ==.
struct Delivery {
  ID method;
  int argc;
  const VALUE* argv;
  VALUE* call_arguments;  // on the dispatching frame's stack, seen by the collector
  VALUE snapshot;         // the observers as the delivery began; on the stack too
  long first_responder;
  long index;
  uint64_t generation;    // the registry's generation as the delivery began
  bool consumed;
};

// Looks for the first observer that responds; false when there is none.
bool find_first_responder(Delivery& d) {
  for (; d.index < RARRAY_LEN(d.snapshot); ++d.index) {
    if (rb_respond_to(rb_ary_entry(d.snapshot, d.index), d.method)) {
      d.first_responder = d.index;
      return true;
    }
  }
  return false;
}

// Up to the first responder no Ruby code has run since the search: what it learned
// still holds, and the observers before it are known not to respond.
bool responds(const Delivery& d, VALUE observer) {
  bool as_searched = d.index <= d.first_responder && registry_generation == d.generation;
  if (as_searched) return d.index == d.first_responder;
  return rb_respond_to(observer, d.method);
}

VALUE deliver(VALUE data) {
  Delivery& d = *reinterpret_cast<Delivery*>(data);
  if (d.first_responder < 0) {
    if (!find_first_responder(d)) return Qfalse;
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
    if (!responds(d, observer)) continue;
    for (int i = 0; i < d.argc; ++i) {
      VALUE value = d.argv[i];
      d.call_arguments[i] = RB_TYPE_P(value, T_STRING) ? rb_str_dup(value) : value;
    }
    ObserverCall call = {observer, d.method, d.call_arguments, d.argc};
    if (call_observer_protected(call) == Qfalse) d.consumed = true;
  }
  return Qtrue;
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

VALUE call_observer_protected(const ObserverCall& call) {
  VALUE data = reinterpret_cast<VALUE>(&call);
  return rb_rescue2(ZV_RESCUE_BODY(call_observer), data, ZV_RESCUE_HANDLER(report_observer_error),
                    data, rb_eException, static_cast<VALUE>(0));
}

// Whether the deliveries under way refused one already: a chain of them is reported
// once, however often it comes back to the limit while it unwinds.
bool nesting_reported = false;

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

bool dispatch_event(Event event, int argc, const VALUE* argv) {
  if (NIL_P(host.observers) || RARRAY_LEN(host.observers) == 0) return true;
  if (!begin_delivery()) return true;
  if (argc > kMaxEventArguments) argc = kMaxEventArguments;
  VALUE call_arguments[kMaxEventArguments] = {};
  Delivery d = {event_id(event), argc, argv, call_arguments, host.observers, -1, 0,
                registry_generation, false};
  // Anything that escapes an observer call (an exception of respond_to? or ==, a throw
  // or a break) stops the walk at the current observer; it is reported, and the walk
  // goes on from the next one.
  while (!run_protected(deliver, reinterpret_cast<VALUE>(&d))) ++d.index;
  end_delivery();
  RB_GC_GUARD(d.snapshot);
  return !(d.consumed && is_consumable(event));
}

void define_observer_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "add_observer",
                            RUBY_METHOD_FUNC(sketchup_add_observer), 1);
  rb_define_module_function(sketchup_module, "remove_observer",
                            RUBY_METHOD_FUNC(sketchup_remove_observer), 1);
}

}  // namespace zv
