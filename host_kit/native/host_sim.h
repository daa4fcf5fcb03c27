// The host simulator: windows of the host's kinds, made with the real window system.
#pragma once

#include "ruby_values.h"
#include "subclass.h"

#include <vector>

namespace host_sim {

// Where a child sits when its parent lays itself out on WM_SIZE.
enum class Dock { none, top, bottom, left, right, fill };

// --- recording (recording.cpp) ------------------------------------------------------
// What reached a simulated window's own procedure, in order.
struct Message {
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};
std::vector<Message>& message_log(HWND window);
void record_message(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
// What a style change asked for, as WM_STYLECHANGING tells it before the window
// system adjusts the new value (the simulator's classes record it).
struct StyleChange {
  LONG_PTR which;  // GWL_STYLE or GWL_EXSTYLE
  DWORD old_style;
  DWORD new_style;
};
void record_style_change(HWND window, WPARAM which, const STYLESTRUCT& change);
// Drops a destroyed window's logs.
void forget_window(HWND window);
// Puts a recording procedure in front of a window whose procedure is not the
// simulator's (a common control): it records every message and passes each one on.
void record_foreign_window(HWND window);

// --- layout (layout.cpp) ------------------------------------------------------------
void set_dock(HWND window, Dock dock);
Dock dock_of(HWND window);
void clear_dock(HWND window);
// Docked children (WS_VISIBLE set) along the edges in Z order, the last fill child in
// what is left.
void lay_out_children(HWND parent);
Dock dock_arg(VALUE symbol);

// --- window kinds (windows.cpp, common_controls.cpp): one function each --------------
// Registers a window class of the simulator's on its first use with this procedure.
void ensure_window_class(const wchar_t* class_name, WNDPROC procedure, UINT style,
                         HBRUSH background);
HWND create_main_frame(const wchar_t* class_name, const wchar_t* caption, HMENU menu);
// A plain child of a simulator class; `dock` decides its place in the parent's layout.
HWND create_child(HWND parent, const wchar_t* class_name, Dock dock, int thickness, bool visible,
                  DWORD ex_style);
// A top-level, topmost tool window owned by `owner`.
HWND create_palette(HWND owner, const wchar_t* class_name, const wchar_t* caption);
// A child of a common control class (status bar, tab control), recorded.
HWND create_control(HWND parent, const wchar_t* class_name, DWORD style, Dock dock, int thickness);
// What the main frame does for a menu command it receives (loose_windows.cpp).
void run_frame_command(WORD command);
// Runs a plug-in's menu item for its command (plugin_menus.cpp).
void run_plugin_command(WORD command);

// --- menus (menus.cpp) --------------------------------------------------------------
// Builds a menu from a Ruby description (see host_kit/ruby/host_kit/host_locales.rb).
HMENU build_menu(VALUE description, bool popup);

void define_windows(VALUE module);
void define_recording(VALUE module);
void define_common_controls(VALUE module);
void define_win32(VALUE module);
void define_keyboard(VALUE module);
void define_menus(VALUE module);
void define_pump(VALUE module);
void define_struct_messages(VALUE module);
void define_utility_windows(VALUE module);
void define_screen_points(VALUE module);
void define_window_owners(VALUE module);
void define_other_subclass(VALUE module);
void define_collection(VALUE module);
void define_bar_messages(VALUE module);
void define_frame_placement(VALUE module);
void define_size_answer(VALUE module);
void define_loose_windows(VALUE module);
void define_paint(VALUE module);
void define_ruby_timers(VALUE module);
void define_plugin_menus(VALUE module);
void define_message_load(VALUE module);
void define_thread_windows(VALUE module);

}  // namespace host_sim
