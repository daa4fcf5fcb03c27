// Help for tests that watch the collector free an object: Ruby's collector also takes
// every word on the machine stack for a reference, so a copy that a returned native
// call left behind can keep an object alive by chance.
#include "host_sim.h"

namespace host_sim {
namespace {

// Zeroes the stack below the caller's frame, where the native calls of the caller's
// Ruby code ran; call it from the same Ruby method, just before GC.start.
VALUE sim_clear_machine_stack(VALUE) {
  volatile VALUE area[8 * 1024];
  for (volatile VALUE& word : area) word = 0;
  return Qnil;
}

}  // namespace

void define_collection(VALUE module) {
  rb_define_module_function(module, "clear_machine_stack", RUBY_METHOD_FUNC(sim_clear_machine_stack), 0);
}

}  // namespace host_sim
