// The viewport's client area in screen coordinates, shared by the geometry queries of
// the Sketchup module and the cursor position relative to the viewport.
#pragma once

#include "core/platform.h"

namespace zv {

struct ScreenRect {
  int left;
  int top;
  int right;
  int bottom;
};

// Searches the viewport again when the stored one is gone (ensure_viewport), then gives
// its client area on the screen as the window system places it. All zero when there is
// no viewport.
ScreenRect viewport_screen_rect();

}  // namespace zv
