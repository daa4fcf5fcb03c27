#include "sketchup_module.h"

#include "events/observers.h"
#include "layout/main_window_layout.h"

namespace zv {

void define_sketchup_module(VALUE parent) {
  VALUE sketchup = rb_define_module_under(parent, "Sketchup");
  register_observer_functions(sketchup);
  register_main_window_layout_functions(sketchup);
}

}  // namespace zv
