// The observer methods the library calls, made from the rows of events/event_table.h:
// the enum of events, each one's interned method name, and what its row says of it.
#pragma once

#include "core/platform.h"
#include "events/event_table.h"

namespace zv {

#define ZV_EVENT_ENUMERATOR(enumerator, method, consumable, audience, arguments) enumerator,
enum class Event { ZV_EVENTS(ZV_EVENT_ENUMERATOR) count };
#undef ZV_EVENT_ENUMERATOR

// Who hears an event: the observers of add_observer, one window's own observer, or
// either (swo_error goes to whichever observer's call failed).
enum class Audience { registered, window, any };

// One row of the event table.
struct EventRow {
  const char* enumerator;  // the Event's own name
  const char* method;
  bool consumable;
  Audience audience;
  const char* arguments;   // argument names, separated by single spaces
};

extern const EventRow kEventRows[static_cast<size_t>(Event::count)];

// Events carry at most this many arguments (checked against every row).
const int kMaxEventArguments = 8;

// Interns every name; once, before any hook is installed.
void intern_event_names();

// The method ID of an event (read for every message that makes one), and whether
// observers may consume it.
extern ID event_ids[static_cast<size_t>(Event::count)];
inline ID event_id(Event event) { return event_ids[static_cast<size_t>(event)]; }
inline bool is_consumable(Event event) { return kEventRows[static_cast<size_t>(event)].consumable; }

}  // namespace zv
