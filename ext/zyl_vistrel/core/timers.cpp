#include "core/timers.h"

namespace zv {
namespace {

struct PendingTimer {
  TimerAction action;
  int argc;
  VALUE argv[kMaxTimerArguments];
};

std::map<UINT_PTR, PendingTimer> pending;

// The one timer procedure: a one-shot timer is killed at its first firing, and only a
// timer still in the registry acts. Its entry goes before the action runs, so the
// action may arm new timers (even one that gets the same id).
void CALLBACK timer_fired(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto found = pending.find(id);
  if (found == pending.end()) return;
  PendingTimer timer = found->second;
  pending.erase(found);
  timer.action(id, timer.argc, timer.argv);
}

}  // namespace

UINT_PTR start_timer(UINT milliseconds, TimerAction action, int argc, const VALUE* argv) {
  if (argc < 0 || argc > kMaxTimerArguments) return 0;
  PendingTimer timer = {action, argc, {}};
  for (int i = 0; i < argc; ++i) {
    if (!SPECIAL_CONST_P(argv[i])) return 0;
    timer.argv[i] = argv[i];
  }
  UINT_PTR id = SetTimer(nullptr, 0, milliseconds, timer_fired);
  if (id != 0) pending[id] = timer;
  return id;
}

void cancel_timer(UINT_PTR id) {
  auto found = pending.find(id);
  if (found == pending.end()) return;
  KillTimer(nullptr, id);
  pending.erase(found);
}

size_t pending_timer_count() { return pending.size(); }

}  // namespace zv
