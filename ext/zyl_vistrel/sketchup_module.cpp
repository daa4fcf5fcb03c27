/*
 * Creates the Sketchup module under the given parent and hands that one module to the groups of
 * functions in turn, so that they share a single Ruby object.
 */
#include "sketchup_module.h"

#include "events/observers.h"
#include "layout/host_queries.h"
#include "layout/toolbar_containers.h"
#include "events/window_observers.h"
#include "layout/scenes_and_status_bars.h"
#include "layout/main_window_layout.h"
#include "layout/window_group_functions.h"

namespace zv {

void define_sketchup_module(VALUE parent) {
  VALUE sketchup = rb_define_module_under(parent, "Sketchup");
  register_observer_functions(sketchup);
  register_host_query_functions(sketchup);
  register_toolbar_container_functions(sketchup);
  register_window_observer_functions(sketchup);
  register_scenes_and_status_bar_functions(sketchup);
  register_main_window_layout_functions(sketchup);
  register_window_group_functions(sketchup);
}

}  // namespace zv
