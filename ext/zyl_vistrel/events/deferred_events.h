// Events raised a moment after the message that caused them, from a one-shot timer:
// the host has finished what it was doing by then.
#pragma once

#include "core/platform.h"
#include "host/host_state.h"

namespace zv {

// Keeps `record` until the timer `id` fires, replacing a record kept under the same id.
// A record with a value that is not an immediate, or with too many, is dropped.
void defer_event(UINT_PTR id, const DeferredEvent& record);

// The timer action (core/timers.h) of a deferred event: raises the event kept under the
// timer's id, if any, to the observers, and forgets it.
void deferred_event_timer_proc(UINT_PTR id, int argc, const VALUE* argv);

}  // namespace zv
