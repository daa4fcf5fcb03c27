// The library's entry point: builds Zyl::Vistrel and runs the start-up steps in order.
#include "core/host_api.h"
#include "input/keyboard.h"
#include "utilities/window_module.h"

extern "C" void Init_zyl_vistrel() {
  VALUE zyl = rb_define_module("Zyl");
  VALUE vistrel = rb_define_module_under(zyl, "Vistrel");

  zv::init_host_cache();

  rb_define_module_under(vistrel, "Menu");
  zv::define_window_module(vistrel);
  zv::define_keyboard_module(vistrel);
  rb_define_module_under(vistrel, "Cursor");

  rb_define_module_under(vistrel, "Sketchup");
}
