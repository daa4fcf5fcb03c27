// The main window's replacement procedure: menu bar, full screen, size and move events;
// hooks new view windows; notes the commands the host runs while a replay is pending.
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK main_window_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The start-up's reset (hook_memory.h): the menu is present when discovery found one.
void reset_main_window_hook();

// Whether the main window had a menu when the hook last looked: at the start-up, then
// at each of its position changes (a menu set or taken away always leads to one).
bool menu_bar_present();

}  // namespace zv
