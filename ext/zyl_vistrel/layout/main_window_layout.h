// The commands on the main window's own layout: full screen, the menu bar, the
// viewport's border and the layout refresh.
#pragma once

#include "core/platform.h"

namespace zv {

void register_main_window_layout_functions(VALUE sketchup_module);

}  // namespace zv
