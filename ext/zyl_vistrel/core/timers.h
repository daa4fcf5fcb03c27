// One-shot thread timers, all owned here. A timer is known only by the id SetTimer gave
// it; the registry keeps what each pending one is for, so that a superseded or
// cancelled timer that fires anyway does nothing.
#pragma once

#include "core/platform.h"

namespace zv {

// The delay of the library's deferred work: the shortcut replay, the toolbar
// containers' fill checks and their visibility events (milliseconds).
const UINT kDeferredWorkDelay = 10;

// The most values a timer carries.
const int kMaxTimerArguments = 4;

// What a timer does when it fires: its id and the values it was armed with.
using TimerAction = void (*)(UINT_PTR id, int argc, const VALUE* argv);

// Arms a one-shot timer of `milliseconds` on this thread that calls action(id, argc,
// argv) once. Every value must be immediate (a Fixnum, true, false, nil): nothing here
// is seen by the collector, which could neither keep an object alive for the timer nor
// follow it when it moves. Returns the id, or 0 when a value is not immediate, there
// are too many, or the system gave no timer; nothing is pending then.
UINT_PTR start_timer(UINT milliseconds, TimerAction action, int argc = 0,
                     const VALUE* argv = nullptr);

// Kills a pending timer; its action will not run. 0 and unknown ids are ignored.
void cancel_timer(UINT_PTR id);


// The number of pending timers.
size_t pending_timer_count();

}  // namespace zv
