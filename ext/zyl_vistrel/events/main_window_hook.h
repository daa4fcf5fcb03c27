// The main window's replacement procedure: menu bar, full screen, size and move events;
// hooks new view windows; notes the commands the host runs while a replay is pending.
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK main_window_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace zv
