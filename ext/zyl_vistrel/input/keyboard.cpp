#include "input/keyboard.h"

#include "core/values.h"
#include "input/key_names.h"

namespace zv {
namespace {

VALUE keyboard_get_key_name(VALUE, VALUE vk) {
  const wchar_t* name = lookup_key_name(to_int32(vk));
  return name ? to_ruby_string(name) : Qnil;
}

// A number is a virtual-key code; anything else is read as a key name or alias.
VALUE keyboard_key_down(VALUE, VALUE key) {
  int code;
  if (FIXNUM_P(key) || RB_TYPE_P(key, T_BIGNUM) || RB_TYPE_P(key, T_FLOAT)) {
    code = to_int32(key);
  } else {
    WideText name(from_ruby_string(key));
    lower_case_ascii(name.get());
    code = lookup_key_code(name.get());
  }
  return from_bool((GetKeyState(code) & 0x8000) != 0);
}

}  // namespace

void define_keyboard_functions(VALUE keyboard) {
  rb_define_module_function(keyboard, "get_key_name", RUBY_METHOD_FUNC(keyboard_get_key_name), 1);
  rb_define_module_function(keyboard, "key_down?", RUBY_METHOD_FUNC(keyboard_key_down), 1);
}

}  // namespace zv
