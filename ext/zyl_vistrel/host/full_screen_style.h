// The one test of whether the main window is full screen, shared by the full-screen
// commands and the main window hook that reports the change: the window is windowed
// only while its style has both caption bits (WS_BORDER and WS_DLGFRAME). And the
// framed style it comes back with.
#pragma once

#include "core/platform.h"

namespace zv {

// The framed style the main window comes back with from full screen (visible, clipping
// its siblings, the overlapped window's caption, frame and boxes, and the frame class's
// own low bits): entering keeps it with the window's own maximised bit, and it is what
// a leave restores before any entry saved a style.
const uint64_t kWindowedBaseStyle = 0x14CFC000;

inline bool has_caption(uint64_t style) { return (style & WS_CAPTION) == WS_CAPTION; }

}  // namespace zv
