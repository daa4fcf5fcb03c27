// The viewport's client area on the screen, as a rectangle, an origin, a size and a
// centre: each reads viewport_screen_rect once.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines get_viewport_rect, get_viewport_origin, get_viewport_size and
// get_viewport_center on the Sketchup module.
void define_viewport_geometry_functions(VALUE sketchup_module);

}  // namespace zv
