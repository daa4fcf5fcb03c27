// Making the host's main window lay out its bars and view again, for the commands that
// change them and as Sketchup.refresh.
#pragma once

#include "core/platform.h"

namespace zv {

// Sends the main window a WM_SIZE (SIZE_RESTORED) while it is disabled, so the host lays
// its children out again without taking input meanwhile, then redraws it with its
// frame and children. True when the host answered the WM_SIZE with 0.
bool refresh_main_window();

// Defines refresh on the Sketchup module.
void define_refresh_functions(VALUE sketchup_module);

}  // namespace zv
