#include "events/event_arguments.h"

#include "core/text.h"
#include "events/observers.h"
#include "input/key_names.h"

namespace zv {
namespace {

// The key names as frozen Strings, by code: made
// once at start-up, so a key event allocates nothing until an observer receives it (and
// gets a copy of its own).
VALUE key_names = Qnil;

}  // namespace

void make_key_arguments() {
  if (!NIL_P(key_names)) return;
  VALUE names = rb_ary_new2(kKeyCodeCount);
  for (int vk = 0; vk < kKeyCodeCount; ++vk) {
    const wchar_t* name = lookup_key_name(vk);
    rb_ary_push(names, name ? rb_obj_freeze(to_ruby_string(name)) : Qnil);
  }
  key_names = rb_obj_freeze(names);
  rb_gc_register_address(&key_names);
}

VALUE key_argument(int vk) {
  VALUE name = vk >= 0 && vk < kKeyCodeCount && !NIL_P(key_names) ? rb_ary_entry(key_names, vk) : Qnil;
  return NIL_P(name) ? INT2NUM(vk) : name;
}

bool raise_key_event(Event event, int vk) {
  VALUE arguments[2] = {key_argument(vk), INT2NUM(vk)};
  return dispatch_event(event, 2, arguments);
}

bool raise_point_event(Event event, int x, int y) {
  VALUE arguments[2] = {INT2NUM(x), INT2NUM(y)};
  return dispatch_event(event, 2, arguments);
}

}  // namespace zv
