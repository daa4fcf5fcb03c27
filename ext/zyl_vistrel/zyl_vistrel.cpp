// The library's entry point: builds Zyl::Vistrel and runs the start-up steps in order.
#include "core/host_api.h"
#include "core/host_generation.h"
#include "events/event_arguments.h"
#include "events/event_names.h"
#include "events/hooks.h"
#include "host/discovery.h"
#include "host/host_state.h"
#include "input/keyboard.h"
#include "input/menu_module.h"
#include "sketchup_module.h"
#include "utilities/cursor.h"
#include "utilities/folders.h"
#include "utilities/window_module.h"

namespace {

// Finds and hooks the host's windows. Every hook is in place, and the observer arrays
// exist, before Ruby code can add an observer.
void start_host() {
  zv::intern_event_names();
  zv::make_key_arguments();
  zv::reset_host_state();
  zv::discover_host_windows();
  if (zv::uses_dialog_captions(zv::host_version)) zv::build_dialog_captions();
  zv::create_observer_arrays();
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
  zv::register_folder_functions(vistrel);

  zv::define_menu_module(vistrel);
  zv::define_window_module(vistrel);
  zv::define_keyboard_module(vistrel);
  zv::define_cursor_module(vistrel);

  start_host();

  zv::define_sketchup_module(vistrel);
}
