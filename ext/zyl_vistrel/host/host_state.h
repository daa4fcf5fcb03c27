// HostState: the one process-wide record of the host's windows and the library's
// hold on them. Every part of the library reads and writes its fields directly, on the
// host's user-interface thread only. Calls that send messages (SetWindowPos, SetMenu,
// SendMessageW, ...) re-enter the hooks, which may run Ruby code that changes any
// field: read a field again after such a call rather than keeping a copy.
#pragma once

#include <set>
#include <string>

#include "core/platform.h"
#include "host/dock_slots.h"
#include "host/hooked_window.h"

namespace zv {

// What leaving full screen puts back (layout/full_screen.cpp).
struct FullScreenSave {
  WINDOWPLACEMENT placement = {};
  uint64_t style = 0;
  uint64_t ex_style = 0;
};

// The group commands on the host's loose windows (layout/): what a hide hid, for the
// next show or close, and the windows Ruby excluded from them (kept also once
// destroyed); the tray dock panes' thicknesses before they were flattened.
struct WindowGroups {
  std::set<HWND> hidden_dialogs;
  std::set<HWND> ignored_dialogs;
  std::set<HWND> hidden_toolbars;
  std::set<HWND> ignored_toolbars;
  std::set<HWND> hidden_trays;
  std::set<HWND> hidden_tray_sliders;
  int tray_pane_extents[kDockSlotCount] = {};
};

// Dialog captions (hosts before 16): the English ones, and the host's translations in
// the same order.
struct DialogCaptions {
  std::vector<const wchar_t*> english;
  std::vector<std::wstring> localized;
};

// Here: what the library knows of the host's windows and has done to them, which the
// start-up resets and more than one file reads; a file's own machinery (a registry, a
// cache, the pending replay, what a hook remembers between messages) stays a static of
// that file.
struct HostState {
  // The host's windows, found once at start-up, each with the procedure its hook
  // replaced; only `viewport` is ever searched again (the viewport hook keeps each
  // view's procedure). A hooked window is forgotten (null) once it is destroyed.
  HookedWindow main_window;
  HWND viewport = nullptr;
  HMENU menu_bar = nullptr;  // the menu as found at start, to put back a removed one
  HookedWindow status_bar;
  HookedWindow scenes_bar;
  HookedWindow scenes_tabs;
  HookedWindow toolbar_containers[kDockSlotCount];
  HWND extra_dock_panes[kDockSlotCount] = {};  // dock panes five to eight
  unsigned dock_pane_count = 0;
  DWORD process_id = 0;
  DWORD thread_id = 0;  // Ruby's thread, the host's user-interface thread: the only one
                        // the hooks act on

  FullScreenSave full_screen;
  WindowGroups groups;
  DialogCaptions dialog_captions;

  // The two Ruby arrays that keep observers alive; registered with the collector.
  VALUE observers = Qnil;
  VALUE window_observer_refs = Qnil;
};

extern HostState host;

// The start-up reset, before discovery.
void reset_host_state();

// Creates the two observer arrays and registers them with the collector.
void create_observer_arrays();

}  // namespace zv
