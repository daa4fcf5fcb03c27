#include "events/event_arguments.h"

#include "core/protected_call.h"
#include "core/text.h"
#include "events/observers.h"
#include "input/key_names.h"

namespace zv {
namespace {

struct KeyEvent {
  Event event;
  int vk;
  bool go_on;
};

VALUE raise_key(VALUE data) {
  KeyEvent& k = *reinterpret_cast<KeyEvent*>(data);
  VALUE arguments[2] = {key_argument(k.vk), INT2NUM(k.vk)};
  k.go_on = dispatch_event(k.event, 2, arguments);
  return Qnil;
}

}  // namespace

VALUE key_argument(int vk) {
  const wchar_t* name = lookup_key_name(vk);
  return name ? to_ruby_string(name) : INT2NUM(vk);
}

bool raise_key_event(Event event, int vk) {
  KeyEvent k = {event, vk, true};
  run_protected(raise_key, reinterpret_cast<VALUE>(&k));
  return k.go_on;
}

bool raise_point_event(Event event, int x, int y) {
  VALUE arguments[2] = {INT2NUM(x), INT2NUM(y)};
  return dispatch_event(event, 2, arguments);
}

}  // namespace zv
