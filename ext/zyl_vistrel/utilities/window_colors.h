// The Window module's class background: a solid brush of a colour the host's
// Sketchup::Color understands, made the background of a window's class.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines set_background_color on the Window module.
void define_window_color_functions(VALUE window_module);

}  // namespace zv
