// The pointer's way over one hooked window, as its mouse messages tell it: a move after
// a leave enters the window, any other move moves in it, and a leave reports the last
// move's position. The window system is never asked for leave notices: a leave is
// whatever WM_MOUSELEAVE the window receives.
#pragma once

namespace zv {

struct PointerTracker {
  int x = 0;  // the last move, client coordinates
  int y = 0;
  bool outside = false;  // a leave came (or, for the viewport, nothing yet): the next move enters
};

// A move to (x, y): whether it enters the window.
inline bool pointer_moved(PointerTracker& pointer, int x, int y) {
  pointer.x = x;
  pointer.y = y;
  bool enters = pointer.outside;
  pointer.outside = false;
  return enters;
}

inline void pointer_left(PointerTracker& pointer) { pointer.outside = true; }

}  // namespace zv
