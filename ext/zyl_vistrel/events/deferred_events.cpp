#include "events/deferred_events.h"

#include "events/observers.h"

namespace zv {
namespace {

// The event whose observer method is `method`; false when no event has it.
bool event_named(ID method, Event& found) {
  for (size_t i = 0; i < static_cast<size_t>(Event::count); ++i) {
    Event event = static_cast<Event>(i);
    if (event_id(event) == method) {
      found = event;
      return true;
    }
  }
  return false;
}

}  // namespace

void defer_event(UINT_PTR id, const DeferredEvent& record) {
  if (record.count < 0 || record.count > kMaxDeferredArguments) return;
  for (int i = 0; i < record.count; ++i) {
    if (!SPECIAL_CONST_P(record.args[i])) return;
  }
  host.deferred_events[id] = record;
}

void deferred_event_timer_proc(UINT_PTR id, int, const VALUE*) {
  auto found = host.deferred_events.find(id);
  if (found == host.deferred_events.end()) return;
  // Forgotten before the observers run: an observer may arm a timer that is given this
  // very id, and the record stored for it must stay.
  DeferredEvent record = found->second;
  host.deferred_events.erase(found);
  Event event;
  if (event_named(record.event, event)) dispatch_event(event, record.count, record.args);
}

}  // namespace zv
