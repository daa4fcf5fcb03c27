// The Window module's size and position: the whole window's rectangle read as a size
// or an origin, and set the same two ways.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines get_size, set_size, get_origin and set_origin on the Window module.
void define_window_placement_functions(VALUE window_module);

}  // namespace zv
