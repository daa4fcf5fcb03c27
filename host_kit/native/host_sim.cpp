/*
 * Loading this Ruby extension moves the loading thread to the host's desktop, then creates the
 * module HostSim and hands it to the define functions in turn.
 */
#include "desktop.h"
#include "host_sim.h"

// Ruby finds this function by name, Init_ plus the library's base name, so it needs C linkage and
// must be renamed with the library.
extern "C" void Init_zyl_host_sim() {
  // Before the simulator or the library under test makes any window.
  host_sim::join_host_desktop();
  // Reopens HostSim if Ruby code has already defined it as a module.
  VALUE module = rb_define_module("HostSim");
  host_sim::define_recording(module);
  host_sim::define_windows(module);
  host_sim::define_common_controls(module);
  host_sim::define_win32(module);
  host_sim::define_keyboard(module);
  host_sim::define_menus(module);
  host_sim::define_pump(module);
  host_sim::define_struct_messages(module);
  host_sim::define_utility_windows(module);
  host_sim::define_screen_points(module);
  host_sim::define_window_owners(module);
  host_sim::define_other_subclass(module);
  host_sim::define_collection(module);
  host_sim::define_bar_messages(module);
  host_sim::define_frame_placement(module);
  host_sim::define_size_answer(module);
  host_sim::define_loose_windows(module);
  host_sim::define_paint(module);
  host_sim::define_plugin_menus(module);
  // Its functions go into the nested module HostSim::Load, not HostSim itself.
  host_sim::define_message_load(module);
  host_sim::define_thread_windows(module);
  host_sim::define_ruby_timers(module);
}
