// The replacement procedures of the scenes bar and the status bar: each bar shown or
// hidden.
#pragma once

#include "core/platform.h"

namespace zv {

// Reports every window-position change that shows or hides the scenes bar.
LRESULT CALLBACK scenes_bar_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The same for the status bar, and a change of its style's WS_VISIBLE bit (which is how
// show_status_bar shows and hides it).
LRESULT CALLBACK status_bar_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace zv
