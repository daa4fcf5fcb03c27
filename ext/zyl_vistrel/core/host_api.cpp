#include "core/host_api.h"

#include "core/values.h"

namespace zv {

HostApiCache host_api = {};
int host_version = 0;

void init_host_cache() {
  // Registered, and so pinned: a compacting collector would otherwise move the classes
  // and leave these copies pointing at whatever takes their place. Reachable through
  // their constants, they would never be freed, but they can be moved.
  static bool registered = false;
  if (!registered) {
    rb_gc_register_address(&host_api.sketchup_module);
    rb_gc_register_address(&host_api.color_class);
    rb_gc_register_address(&host_api.language_handler_class);
    registered = true;
  }
  host_api.sketchup_module = rb_const_get(rb_cObject, rb_intern("Sketchup"));
  host_api.color_class = rb_const_get_at(host_api.sketchup_module, rb_intern("Color"));
  host_api.language_handler_class = rb_const_get(rb_cObject, rb_intern("LanguageHandler"));

  host_api.id_version = rb_intern("version");
  host_api.id_to_i = rb_intern("to_i");
  host_api.id_message = rb_intern("message");
  host_api.id_backtrace = rb_intern("backtrace");
  host_api.id_key = rb_intern("key");
  host_api.id_index = rb_intern("index");
  host_api.id_active_model = rb_intern("active_model");
  host_api.id_pages = rb_intern("pages");
  host_api.id_aref = rb_intern("[]");
  host_api.id_red = rb_intern("red");
  host_api.id_green = rb_intern("green");
  host_api.id_blue = rb_intern("blue");
  host_api.id_alpha = rb_intern("alpha");

  // Only the leading number counts: "17.3.116" gives 17; a string without a leading
  // digit gives 0, the rules of the oldest hosts.
  VALUE version = rb_funcall(host_api.sketchup_module, host_api.id_version, 0);
  host_version = to_int32(rb_funcall(version, host_api.id_to_i, 0));
}

VALUE host_string_table() {
  VALUE file_name = rb_str_new_cstr("Localizable.strings");
  VALUE handler = rb_class_new_instance(1, &file_name, host_api.language_handler_class);
  VALUE strings = rb_ivar_get(handler, rb_intern("@strings"));
  RB_GC_GUARD(file_name);
  RB_GC_GUARD(handler);
  return strings;
}

}  // namespace zv
