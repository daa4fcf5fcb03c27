// The one test of whether the main window is full screen, shared by the full-screen
// commands and the main window hook that reports the change: the window is windowed
// only while its style has both caption bits (WS_BORDER and WS_DLGFRAME).
#pragma once

#include "core/platform.h"

namespace zv {

inline bool has_caption(uint64_t style) { return (style & WS_CAPTION) == WS_CAPTION; }

}  // namespace zv
