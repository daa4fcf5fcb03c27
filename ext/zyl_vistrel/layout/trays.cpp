#include "layout/trays.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "host/dock_slots.h"
#include "host/host_state.h"
#include "layout/refresh.h"
#include "layout/window_kinds.h"

namespace zv {
namespace {

// SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER, with
// SWP_HIDEWINDOW or SWP_SHOWWINDOW; the hiding and showing steps add SWP_NOREDRAW and
// SWP_NOSENDCHANGING.
const UINT kFlattenForHiding = 0x6BC;
const UINT kRestoreForShowing = 0x67C;
const UINT kFlattenForClosing = 0x2B4;

struct TrayCounts {
  unsigned floating = 0;
  unsigned docked = 0;
  unsigned layout_changes = 0;
};

// A pane takes part only while it holds a window.
HWND tray_dock_pane(int slot) {
  HWND pane = host.extra_dock_panes[slot];
  return pane != nullptr && GetWindow(pane, GW_CHILD) != nullptr ? pane : nullptr;
}

// Moves a pane to a rectangle given in screen coordinates.
void place_pane(HWND pane, const RECT& screen, UINT flags) {
  RECT client = {};
  GetClientRect(host.main_window, &client);
  POINT origin = {client.left, client.top};
  ClientToScreen(host.main_window, &origin);
  SetWindowPos(pane, nullptr, screen.left - origin.x, screen.top - origin.y,
               screen.right - screen.left, screen.bottom - screen.top, flags);
}

// Each pane that holds a window and has an area is given zero thickness against the
// edge it docks at, and hidden; its thickness is kept. The number of panes moved.
unsigned flatten_tray_panes(UINT flags) {
  unsigned moved = 0;
  for (int slot = 0; slot < kDockSlotCount; ++slot) {
    HWND pane = tray_dock_pane(slot);
    RECT r = {};
    if (pane == nullptr || !GetWindowRect(pane, &r)) continue;
    if (r.right == r.left || r.bottom == r.top) continue;
    host.groups.tray_pane_extents[slot] = slot_thickness(r, slot);
    place_pane(pane, with_slot_thickness(r, slot, 0), flags);
    ++moved;
  }
  return moved;
}

// Each flattened pane gets its kept thickness back against its edge and is shown. A
// pane with a thickness of its own keeps it: the host gave it that since; it is still
// shown when it is hidden, and only a visible one is left as it is. The kept
// thicknesses stay. The number of panes moved.
unsigned restore_tray_panes() {
  unsigned moved = 0;
  for (int slot = 0; slot < kDockSlotCount; ++slot) {
    const int extent = host.groups.tray_pane_extents[slot];
    HWND pane = tray_dock_pane(slot);
    RECT r = {};
    if (extent == 0 || pane == nullptr || !GetWindowRect(pane, &r)) continue;
    if (slot_thickness(r, slot) != 0) {
      if (IsWindowVisible(pane)) continue;
      place_pane(pane, r, kRestoreForShowing);
    } else {
      place_pane(pane, with_slot_thickness(r, slot, extent), kRestoreForShowing);
    }
    ++moved;
  }
  return moved;
}

// The main window lays out its bars and view again when something docked in it changed.
unsigned finish(const TrayCounts& counts) {
  if (counts.docked + counts.layout_changes != 0) refresh_main_window();
  return counts.floating + counts.docked;
}

WindowSet find_trays() {
  WindowSet trays = find_floating_trays();
  const WindowSet docked = find_docked_trays();
  trays.insert(docked.begin(), docked.end());
  return trays;
}

unsigned hide_trays() {
  TrayCounts counts;
  for (HWND tray : find_trays()) {
    ShowWindow(tray, SW_HIDE);
    HWND parent = GetAncestor(tray, GA_PARENT);
    if (parent == host.main_window) {
      ++counts.docked;
    } else {
      ShowWindow(parent, SW_HIDE);  // the mini frame
      ++counts.floating;
    }
    host.groups.hidden_trays.insert(tray);
  }
  counts.layout_changes += flatten_tray_panes(kFlattenForHiding);
  for (HWND slider : find_tray_sliders()) {
    ShowWindow(slider, SW_HIDE);
    host.groups.hidden_tray_sliders.insert(slider);
    ++counts.layout_changes;
  }
  return finish(counts);
}

// The sets are taken before any window is shown, as showing may run Ruby code.
unsigned show_hidden_trays() {
  TrayCounts counts;
  WindowSet trays;
  trays.swap(host.groups.hidden_trays);
  for (HWND tray : trays) {
    if (!IsWindow(tray) || IsWindowVisible(tray)) continue;
    ShowWindow(tray, SW_SHOWNA);
    HWND parent = GetAncestor(tray, GA_PARENT);
    if (parent == host.main_window) {
      ++counts.docked;
    } else {
      ShowWindow(parent, SW_SHOWNA);
      ++counts.floating;
    }
  }
  counts.layout_changes += restore_tray_panes();
  WindowSet sliders;
  sliders.swap(host.groups.hidden_tray_sliders);
  for (HWND slider : sliders) {
    ShowWindow(slider, SW_SHOWNA);
    ++counts.layout_changes;
  }
  return finish(counts);
}

}  // namespace

unsigned apply_tray_visibility(bool show) {
  if (!has_trays(host_version)) return 0;
  return show ? show_hidden_trays() : hide_trays();
}

unsigned close_tray_windows() {
  if (!has_trays(host_version)) return 0;
  TrayCounts counts;
  WindowSet trays = find_trays();
  WindowSet hidden;
  hidden.swap(host.groups.hidden_trays);
  for (HWND tray : hidden) {
    if (IsWindow(tray)) trays.insert(tray);
  }
  for (HWND tray : trays) {
    HWND parent = GetAncestor(tray, GA_PARENT);
    if (parent == host.main_window) {
      ShowWindow(tray, SW_HIDE);
      ++counts.docked;
    } else {
      SendMessageW(parent, WM_SYSCOMMAND, SC_CLOSE, 0);  // the mini frame, closed at once
      ++counts.floating;
    }
  }
  counts.layout_changes += flatten_tray_panes(kFlattenForClosing);
  host.groups.hidden_tray_sliders.clear();
  for (HWND slider : find_tray_sliders()) {
    ShowWindow(slider, SW_HIDE);
    ++counts.layout_changes;
  }
  return finish(counts);
}

}  // namespace zv
