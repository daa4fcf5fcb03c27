// The host's dock slots, the toolbar containers' and the tray dock panes' alike: 0
// docks at the top, 1 at the bottom, 2 at the left, 3 at the right. A window's
// thickness in its slot is its height at the top or bottom, its width at the sides.
#pragma once

#include "core/platform.h"

namespace zv {

constexpr int kDockSlotCount = 4;

inline bool is_horizontal_slot(int slot) { return slot < 2; }

inline int slot_thickness(const RECT& r, int slot) {
  return is_horizontal_slot(slot) ? r.bottom - r.top : r.right - r.left;
}

// `r` with its inner edge moved so that it is `thickness` thick against the edge the
// slot docks at; the outer edge stays.
inline RECT with_slot_thickness(const RECT& r, int slot, int thickness) {
  RECT n = r;
  switch (slot) {
    case 0: n.bottom = r.top + thickness; break;
    case 1: n.top = r.bottom - thickness; break;
    case 2: n.right = r.left + thickness; break;
    default: n.left = r.right - thickness; break;
  }
  return n;
}

}  // namespace zv
