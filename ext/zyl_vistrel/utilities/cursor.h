// Zyl::Vistrel::Cursor: the mouse cursor's position on the screen or relative to the
// host's viewport.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines get_pos on the Cursor module.
void define_cursor_functions(VALUE cursor_module);

}  // namespace zv
