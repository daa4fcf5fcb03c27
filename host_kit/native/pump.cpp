/*
 * Dispatches the calling thread's queued messages to their window procedures until a time given
 * from Ruby has passed.
 */
#include "host_sim.h"

namespace host_sim {
namespace {

// Runs the thread's messages, timers included, for the given milliseconds.
VALUE sim_pump(VALUE, VALUE milliseconds) {
  DWORD duration = static_cast<DWORD>(to_int32(milliseconds));
  DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Unsigned subtraction survives the tick count's wrap: start 0xFFFFFFF0 and now 0x10 give 32.
    DWORD elapsed = GetTickCount() - start;
    // Tested after draining, so 0 still empties the queue once.
    if (elapsed >= duration) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, duration - elapsed, QS_ALLINPUT);
  }
  return Qnil;
}

}  // namespace

void define_pump(VALUE module) {
  rb_define_module_function(module, "pump", RUBY_METHOD_FUNC(sim_pump), 1);
}

}  // namespace host_sim
