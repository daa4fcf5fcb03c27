// Zyl::Vistrel::Cursor: the mouse cursor's position on the screen or relative to the
// host's viewport.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines Cursor under `parent` with get_pos.
void define_cursor_module(VALUE parent);

}  // namespace zv
