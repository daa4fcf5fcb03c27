// The host simulator: windows of the host's kinds, made with the real window system.
#pragma once

#include "core/platform.h"

#include <vector>

namespace host_sim {

// Where a child sits when its frame lays itself out on WM_SIZE.
enum class Dock { none, top, bottom, left, right, fill };

// --- window kinds (windows.cpp): one function each -------------------------------
HWND create_main_frame(const wchar_t* class_name, const wchar_t* caption, HMENU menu);
// A plain child of a given class; `dock` decides its place in the frame's layout.
HWND create_child(HWND parent, const wchar_t* class_name, Dock dock, int thickness);

// The frame's layout: docked children along the edges in Z order, the fill child in
// what is left.
void lay_out_children(HWND frame);

// What reached a simulated window's own procedure, in order.
struct Message {
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};
std::vector<Message>& message_log(HWND window);

// A Ruby String of UTF-16LE units and a terminator: the simulator's texts stay owned by
// Ruby, so a raising conversion leaks nothing. Keep the String alive (RB_GC_GUARD)
// while its pointer is in use.
VALUE wide_string(VALUE text);
inline const wchar_t* wide_ptr(VALUE wide) {
  return reinterpret_cast<const wchar_t*>(RSTRING_PTR(wide));
}

// --- menus (menus.cpp) --------------------------------------------------------------
// Builds a menu from a Ruby description (see test/support/host.rb).
HMENU build_menu(VALUE spec, bool popup);

void define_windows(VALUE module);
void define_menus(VALUE module);
void define_pump(VALUE module);
void define_probes(VALUE module);
void define_struct_messages(VALUE module);
void define_bench(VALUE module);
void define_utility_windows(VALUE module);

}  // namespace host_sim
