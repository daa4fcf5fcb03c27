// What the dialog and the floating toolbar commands share: their ignore sets and
// closing a whole group.
#pragma once

#include "layout/window_kinds.h"

namespace zv {

// Adds a window of the host process to an ignore set: true when it is there now (also
// when it already was), false for the null handle and for another process's window.
bool ignore_window(WindowSet& ignored, HWND window);
// Removes a window from an ignore set: true when it was there.
bool include_window(WindowSet& ignored, HWND window);

// Posts a close request (WM_SYSCOMMAND, SC_CLOSE) to every window of `hidden` that still
// exists and is not ignored, and to every window `visible` holds besides; each window
// gets one request and is counted once. Empties `hidden`. The number of windows.
unsigned close_group(WindowSet& hidden, const WindowSet& ignored, const WindowSet& visible);

}  // namespace zv
