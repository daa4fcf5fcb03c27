// The status bar and the scenes bar (the strip of scene tabs): showing and hiding them,
// their queries, and selecting a scene tab.
#pragma once

#include "core/platform.h"

namespace zv {

// show_status_bar, is_status_bar_visible?, show_scenes_bar, is_scenes_bar_visible?,
// is_scenes_bar_filled?, is_scenes_bar_empty? and activate_scenes_bar_tab on the
// Sketchup module.
void define_scenes_and_status_bar_functions(VALUE sketchup_module);

}  // namespace zv
