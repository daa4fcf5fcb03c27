// HostState: the one process-wide record of the host's windows and the library's
// hold on them. Every part of the library reads and writes its fields directly, on the
// host's user-interface thread only. Calls that send messages (SetWindowPos, SetMenu,
// SendMessageW, ...) re-enter the hooks, which may run Ruby code that changes any
// field: read a field again after such a call rather than keeping a copy.
#pragma once

#include <set>
#include <string>

#include "core/platform.h"

namespace zv {

// The most values a deferred event carries.
const int kMaxDeferredArguments = 2;

// An event waiting for its timer (a toolbar container shown or hidden). Its values
// are immediates only (Fixnums, true, false): nothing here is seen by the collector.
struct DeferredEvent {
  ID event;  // the observer method
  VALUE args[kMaxDeferredArguments];
  int count;
};

struct HostState {
  // The host's windows, found once at start-up; only `viewport` is ever searched again.
  // A hooked window is forgotten (null) once it is destroyed.
  HWND main_window = nullptr;
  HWND viewport = nullptr;
  HMENU menu_bar = nullptr;  // the menu as found at start, to put back a removed one
  HWND status_bar = nullptr;
  HWND scenes_bar = nullptr;
  HWND scenes_tabs = nullptr;
  HWND toolbar_containers[4] = {};
  HWND extra_dock_panes[4] = {};
  unsigned dock_pane_count = 0;
  DWORD process_id = 0;

  // The window procedures the hooks replaced; null while a window is not hooked.
  // `viewport_proc` is the latest view's (the viewport hook keeps each view's own).
  WNDPROC main_window_proc = nullptr;
  WNDPROC viewport_proc = nullptr;
  WNDPROC container_procs[4] = {};
  WNDPROC scenes_bar_proc = nullptr;
  WNDPROC status_bar_proc = nullptr;
  WNDPROC scenes_tabs_proc = nullptr;

  // Flags, timers and small values.
  bool menu_bar_present = true;
  bool container_visible[4] = {};
  bool container_filled[4] = {};
  UINT_PTR fill_check_timers[8] = {};  // [i]: becoming empty, [4 + i]: becoming filled
  std::map<UINT_PTR, DeferredEvent> deferred_events;  // by the id of the timer that raises it
  UINT_PTR replay_timer = 0;              // the latest shortcut replay's timer
  uint64_t pending_shortcut_command = 0;  // a shortcut's command waiting to be replayed
  uint64_t observed_command = 0;          // the first command the host ran meanwhile
  int viewport_mouse_pos[2] = {0, 0};
  bool viewport_mouse_outside = true;
  bool scenes_tab_press_allowed = true;
  int extra_pane_extents[4] = {};
  WINDOWPLACEMENT saved_placement = {};
  uint64_t restore_style = 0;
  uint64_t restore_ex_style = 0;

  // The two Ruby arrays that keep observers alive; registered with the collector.
  VALUE observers = Qnil;
  VALUE window_observer_refs = Qnil;

  // Dialog captions (hosts before 16): the English ones, and the host's translations in
  // the same order.
  std::vector<const wchar_t*> dialog_captions;
  std::vector<std::wstring> localized_dialog_captions;

  // The group commands on the host's loose windows: what a hide hid, for the next show
  // or close, and the windows Ruby excluded from them (kept also once destroyed).
  std::set<HWND> hidden_dialogs;
  std::set<HWND> ignored_dialogs;
  std::set<HWND> hidden_toolbars;
  std::set<HWND> ignored_toolbars;
  std::set<HWND> hidden_trays;
  std::set<HWND> hidden_tray_sliders;
};

extern HostState host;

// The start-up reset, before discovery.
void reset_host_state();

// Creates the two observer arrays and registers them with the collector.
void create_observer_arrays();

}  // namespace zv
