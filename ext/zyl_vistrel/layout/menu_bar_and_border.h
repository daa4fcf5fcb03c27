// The main window's menu bar and the viewport's sunken border, taken away and given
// back.
#pragma once

#include "core/platform.h"

namespace zv {

// set_menu_bar, is_menu_bar_set?, set_viewport_border and is_viewport_border_set? on
// the Sketchup module.
void define_menu_bar_and_border_functions(VALUE sketchup_module);

}  // namespace zv
