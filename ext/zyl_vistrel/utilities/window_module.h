// Zyl::Vistrel::Window: common window calls on any window handle, with the handle
// checked first.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines Window under `parent` with its eighteen functions.
void define_window_module(VALUE parent);

}  // namespace zv
