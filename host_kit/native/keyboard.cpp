// The thread's keyboard state, as the key messages' senders leave it.
#include "host_sim.h"

namespace host_sim {
namespace {

// The thread's key state byte of one key: 0x80 down, 0x01 toggled.
VALUE sim_set_key_state(VALUE, VALUE vk, VALUE value) {
  int code = to_int32(vk), bits = to_int32(value);
  BYTE state[256];
  GetKeyboardState(state);
  state[code & 0xFF] = static_cast<BYTE>(bits);
  SetKeyboardState(state);
  return Qnil;
}

VALUE sim_set_key_down(VALUE module, VALUE vk, VALUE down) {
  return sim_set_key_state(module, vk, INT2FIX(RTEST(down) ? 0x80 : 0));
}

// The thread's key state byte of one key, as GetKeyboardState gives it.
VALUE sim_key_state(VALUE, VALUE vk) {
  int code = to_int32(vk);
  BYTE state[256];
  GetKeyboardState(state);
  return INT2FIX(state[code & 0xFF]);
}

}  // namespace

void define_keyboard(VALUE module) {
  rb_define_module_function(module, "set_key_down", RUBY_METHOD_FUNC(sim_set_key_down), 2);
  rb_define_module_function(module, "set_key_state", RUBY_METHOD_FUNC(sim_set_key_state), 2);
  rb_define_module_function(module, "key_state", RUBY_METHOD_FUNC(sim_key_state), 1);
}

}  // namespace host_sim
