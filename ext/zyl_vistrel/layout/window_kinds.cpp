/*
 * Sorts the host's windows into kinds by the prefixes of their class names, and where that is not
 * enough, by the class of the first child. A search passes a callback to a Win32 enumeration
 * together with the address of a local set, which the callback fills. Only visible windows are
 * collected, so windows hidden by an earlier command are not found again and must be remembered
 * elsewhere, as host.groups does for trays.
 */
#include "layout/window_kinds.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "host/host_state.h"
#include "host/window_queries.h"

namespace zv {
namespace {

bool is_dialog_class(const ClassName& name) {
  return name.begins_with(L"#32770") || name.begins_with(L"QWidget") || name.begins_with(L"QTool");
}

// The content that makes a control bar a tray: tabs or a dialog.
bool holds_tray_content(HWND control_bar) {
  HWND content = GetWindow(control_bar, GW_CHILD);
  if (content == nullptr) return false;
  ClassName name(content);
  return name.begins_with(L"Afx:TabWnd") || name.begins_with(L"#32770");
}

bool is_toolbar_frame(HWND window) {
  ClassName name(window);
  switch (toolbar_class_rule(host_version)) {
    case ToolbarClassRule::afx_with_8:
      // Both parts may stand anywhere in the name: "Afx:400000:8:10003" passes,
      // "Afx:400000:b:10003" does not.
      return name.contains(L"Afx:") && name.contains(L":8:");
    case ToolbarClassRule::mini_frame:
      return name.begins_with(L"Afx:MiniFrame:");
    case ToolbarClassRule::mini_frame_without_control_bar: {
      if (!name.begins_with(L"Afx:MiniFrame:")) return false;
      // A frame whose first child is a control bar is refused, which keeps the frames of floating
      // trays out of the toolbars; a frame without children is refused too.
      HWND child = GetWindow(window, GW_CHILD);
      return child != nullptr && !ClassName(child).begins_with(L"Afx:ControlBar:");
    }
  }
  return false;
}

// The control bar of a floating tray's mini frame; null for any other window.
HWND floating_tray_of(HWND window) {
  if (!ClassName(window).begins_with(L"Afx:MiniFrame")) return nullptr;
  HWND control_bar = GetWindow(window, GW_CHILD);
  if (control_bar == nullptr || !ClassName(control_bar).begins_with(L"Afx:ControlBar")) return nullptr;
  return holds_tray_content(control_bar) ? control_bar : nullptr;
}

bool is_visible_host_window(HWND window) {
  return IsWindowVisible(window) && is_host_process_window(window);
}

BOOL CALLBACK collect_dialog(HWND window, LPARAM found) {
  if (is_visible_host_window(window) && is_dialog_class(ClassName(window)) &&
      host.groups.ignored_dialogs.count(window) == 0) {
    reinterpret_cast<WindowSet*>(found)->insert(window);
  }
  return TRUE;
}

BOOL CALLBACK collect_toolbar(HWND window, LPARAM found) {
  if (is_visible_host_window(window) && is_toolbar_frame(window) &&
      host.groups.ignored_toolbars.count(window) == 0) {
    reinterpret_cast<WindowSet*>(found)->insert(window);
  }
  return TRUE;
}

BOOL CALLBACK collect_floating_tray(HWND window, LPARAM found) {
  if (!is_visible_host_window(window)) return TRUE;
  HWND tray = floating_tray_of(window);
  // The set receives the control bar, not the mini frame that was enumerated, so callers reach the
  // frame through the tray's parent.
  if (tray != nullptr) reinterpret_cast<WindowSet*>(found)->insert(tray);
  return TRUE;
}

// Every descendant is met; only the main window's visible direct children count.
bool is_visible_main_window_child(HWND window) {
  // GA_PARENT gives the real parent and never the owner, so a control bar nested deeper, inside a
  // dock pane for example, does not pass.
  return GetAncestor(window, GA_PARENT) == host.main_window && IsWindowVisible(window);
}

BOOL CALLBACK collect_docked_tray(HWND window, LPARAM found) {
  if (is_visible_main_window_child(window) && ClassName(window).begins_with(L"Afx:ControlBar") &&
      holds_tray_content(window)) {
    reinterpret_cast<WindowSet*>(found)->insert(window);
  }
  return TRUE;
}

BOOL CALLBACK collect_tray_slider(HWND window, LPARAM found) {
  if (is_visible_main_window_child(window) && ClassName(window).begins_with(L"Afx:Slider")) {
    reinterpret_cast<WindowSet*>(found)->insert(window);
  }
  return TRUE;
}

WindowSet top_level_windows(WNDENUMPROC collect) {
  WindowSet found;
  // EnumWindows returns only after the last callback, so the address of the local set stays valid
  // throughout. The callbacks return TRUE even for windows they pass over, as FALSE would end the
  // search early.
  EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Without a main window there are no children to search: EnumChildWindows would walk
// the top-level windows instead.
WindowSet main_window_children(WNDENUMPROC collect) {
  WindowSet found;
  if (host.main_window != nullptr) {
    EnumChildWindows(host.main_window, collect, reinterpret_cast<LPARAM>(&found));
  }
  return found;
}

}  // namespace

WindowSet find_dialogs() { return top_level_windows(collect_dialog); }
WindowSet find_toolbars() { return top_level_windows(collect_toolbar); }
WindowSet find_floating_trays() { return top_level_windows(collect_floating_tray); }
WindowSet find_docked_trays() { return main_window_children(collect_docked_tray); }
WindowSet find_tray_sliders() { return main_window_children(collect_tray_slider); }

}  // namespace zv
