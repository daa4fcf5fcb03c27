// The library's entry point: builds Zyl::Vistrel and runs the start-up steps in order.
// Every file that defines Ruby functions defines them in its one define_..._functions;
// the calls below, with the submodules made here, give the registration order.
#include "core/host_api.h"
#include "core/host_generation.h"
#include "events/event_arguments.h"
#include "events/event_names.h"
#include "events/hook_memory.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "events/window_observers.h"
#include "host/discovery.h"
#include "host/host_state.h"
#include "input/key_names.h"
#include "input/keyboard.h"
#include "input/menu_module.h"
#include "layout/caption_search.h"
#include "layout/full_screen.h"
#include "layout/host_queries.h"
#include "layout/menu_bar_and_border.h"
#include "layout/refresh.h"
#include "layout/scenes_and_status_bars.h"
#include "layout/toolbar_containers.h"
#include "layout/viewport_geometry.h"
#include "layout/window_group_functions.h"
#include "utilities/cursor.h"
#include "utilities/folders.h"
#include "utilities/window_colors.h"
#include "utilities/window_module.h"
#include "utilities/window_placement.h"

namespace {

// Finds and hooks the host's windows. Every hook is in place, and the observer arrays
// exist with their pins, before Ruby code can add an observer.
void start_host() {
  zv::intern_event_names();
  zv::make_key_arguments();
  zv::reset_host_state();
  zv::discover_host_windows();
  if (zv::uses_dialog_captions(zv::host_version)) zv::build_dialog_captions();
  zv::create_observer_arrays();
  zv::create_window_observer_pins();
  zv::reset_hook_memory();
  zv::install_hooks();
}

// Whether a copy of the library has started in this process already: two plug-ins may
// each carry their own binary. Only a start-up that ran to its end defines the
// Sketchup module with its functions.
bool started_elsewhere(VALUE vistrel) {
  ID sketchup = rb_intern("Sketchup");
  if (!rb_const_defined_at(vistrel, sketchup)) return false;
  VALUE module = rb_const_get_at(vistrel, sketchup);
  return RB_TYPE_P(module, T_MODULE) && rb_respond_to(module, rb_intern("add_observer"));
}

}  // namespace

extern "C" void Init_zyl_vistrel() {
  VALUE zyl = rb_define_module("Zyl");
  VALUE vistrel = rb_define_module_under(zyl, "Vistrel");
  // The copy that started first keeps the host's windows, their hooks and the
  // observers; a second one would hook every window again and put its own functions,
  // with an empty registry, in place of the first one's.
  if (started_elsewhere(vistrel)) return;

  zv::init_host_cache();
  zv::define_folder_functions(vistrel);

  VALUE menu = rb_define_module_under(vistrel, "Menu");
  zv::define_menu_functions(menu);

  VALUE window = rb_define_module_under(vistrel, "Window");
  zv::define_window_functions(window);
  zv::define_window_color_functions(window);
  zv::define_window_placement_functions(window);

  zv::build_key_name_table();
  VALUE keyboard = rb_define_module_under(vistrel, "Keyboard");
  zv::define_keyboard_functions(keyboard);

  VALUE cursor = rb_define_module_under(vistrel, "Cursor");
  zv::define_cursor_functions(cursor);

  start_host();

  VALUE sketchup = rb_define_module_under(vistrel, "Sketchup");
  zv::define_observer_functions(sketchup);
  zv::define_window_observer_functions(sketchup);
  zv::define_host_query_functions(sketchup);
  zv::define_viewport_geometry_functions(sketchup);
  zv::define_caption_search_functions(sketchup);
  zv::define_refresh_functions(sketchup);
  zv::define_full_screen_functions(sketchup);
  zv::define_menu_bar_and_border_functions(sketchup);
  zv::define_toolbar_container_functions(sketchup);
  zv::define_scenes_and_status_bar_functions(sketchup);
  zv::define_window_group_functions(sketchup);
}
