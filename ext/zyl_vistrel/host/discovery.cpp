#include "host/discovery.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/text.h"
#include "host/dock_slots.h"
#include "host/host_state.h"
#include "host/window_queries.h"

namespace zv {
namespace {

const wchar_t* const kDialogCaptions[] = {
  L"Model Info", L"Entity Info", L"Materials", L"Components", L"Styles",
  L"Layers", L"Outliner", L"Scenes", L"Shadow Settings", L"Fog",
  L"Match Photo", L"Soften Edges", L"Instructor",
};

// The first top-level window of this process whose class (or whose owner's class) is
// an MFC frame class: "Afx:...:b:...". A palette owned by the frame leads to the frame.
BOOL CALLBACK find_main_window(HWND window, LPARAM) {
  if (!is_host_process_window(window)) return TRUE;
  HWND candidate = GetWindow(window, GW_OWNER);
  if (candidate == nullptr) candidate = window;
  ClassName name(candidate);
  if (name.begins_with(L"Afx:") && name.contains(L":b:")) {
    host.main_window.window = candidate;
    return FALSE;
  }
  return TRUE;
}

void record_dock_pane_bar(HWND bar, const ClassName& name) {
  if (name.begins_with(L"Afx:DockPane")) {
    if (host.dock_pane_count < kDockSlotCount) {
      host.toolbar_containers[host.dock_pane_count].window = bar;
    } else if (host.dock_pane_count < 2 * kDockSlotCount) {
      host.extra_dock_panes[host.dock_pane_count - kDockSlotCount] = bar;
    }
    ++host.dock_pane_count;
  } else if (name.begins_with(L"Afx:RibbonStatusBar")) {
    host.status_bar.window = bar;
  } else if (name.begins_with(L"msctls_statusbar32")) {
    host.scenes_bar.window = bar;
    host.scenes_tabs.window = FindWindowExW(bar, nullptr, L"SysTabControl32", nullptr);
  }
}

void record_control_bar(HWND bar, const ClassName& name) {
  if (host.dock_pane_count < kDockSlotCount &&
      (name.begins_with(L"AfxControlBar70u") || name.begins_with(L"AfxControlBar80u"))) {
    host.toolbar_containers[host.dock_pane_count++].window = bar;
  } else if (name.begins_with(L"msctls_statusbar32")) {
    HWND tabs = FindWindowExW(bar, nullptr, L"SysTabControl32", nullptr);
    if (tabs != nullptr) {
      host.scenes_bar.window = bar;
      host.scenes_tabs.window = tabs;
    } else {
      host.status_bar.window = bar;
    }
  }
}

// Every descendant is met; only the main window's direct children count, and of several
// matching the same rule the last one wins.
BOOL CALLBACK find_bars(HWND window, LPARAM) {
  if (GetAncestor(window, GA_PARENT) != host.main_window) return TRUE;
  ClassName name(window);
  if (has_dock_panes(host_version)) {
    record_dock_pane_bar(window, name);
  } else {
    record_control_bar(window, name);
  }
  return TRUE;
}

BOOL CALLBACK find_visible_toolbar(HWND window, LPARAM filled) {
  if (is_visible_toolbar(window)) {
    *reinterpret_cast<bool*>(filled) = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void discover_host_windows() {
  EnumWindows(find_main_window, 0);
  ensure_viewport();
  host.menu_bar = GetMenu(host.main_window);
  host.dock_pane_count = 0;
  EnumChildWindows(host.main_window, find_bars, 0);
}

void build_dialog_captions() {
  host.dialog_captions.english.clear();
  host.dialog_captions.localized.clear();
  host.dialog_captions.english.assign(std::begin(kDialogCaptions), std::end(kDialogCaptions));

  VALUE strings = host_string_table();
  for (const wchar_t* caption : host.dialog_captions.english) {
    // Anything but a Hash in the table leaves the English captions.
    VALUE found = RB_TYPE_P(strings, T_HASH) ? rb_hash_aref(strings, to_ruby_string(caption)) : Qnil;
    if (NIL_P(found)) {
      host.dialog_captions.localized.emplace_back(caption);
    } else {
      wchar_t* text = from_ruby_string(found);  // may raise: nothing of ours is alive here
      host.dialog_captions.localized.emplace_back(WideText(text).get());
    }
  }
  RB_GC_GUARD(strings);
}

void ensure_viewport() {
  if (IsWindow(host.viewport)) return;
  // Without a main window there is nothing to search: the children of the null window
  // would be every top-level window.
  host.viewport = host.main_window == nullptr
                      ? nullptr
                      : FindWindowExW(host.main_window, nullptr, viewport_class_name(host_version), nullptr);
}

bool is_visible_toolbar(HWND window) {
  return GetAncestor(GetAncestor(window, GA_PARENT), GA_PARENT) == host.main_window &&
         (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool is_container_filled(HWND container) {
  // The children of the null window would be every top-level window.
  if (container == nullptr) return false;
  bool filled = false;
  EnumChildWindows(container, find_visible_toolbar, reinterpret_cast<LPARAM>(&filled));
  return filled;
}

}  // namespace zv
