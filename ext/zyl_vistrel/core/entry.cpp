// The library's entry point: builds Zyl::Vistrel and runs the start-up steps in order.
#include "core/host_api.h"
#include "input/keyboard.h"
#include "input/menu_module.h"

extern "C" void Init_zyl_vistrel() {
  VALUE zyl = rb_define_module("Zyl");
  VALUE vistrel = rb_define_module_under(zyl, "Vistrel");

  zv::init_host_cache();

  zv::define_menu_module(vistrel);
  rb_define_module_under(vistrel, "Window");
  zv::define_keyboard_module(vistrel);
  rb_define_module_under(vistrel, "Cursor");

  rb_define_module_under(vistrel, "Sketchup");
}
