// Zyl::Vistrel::Keyboard: key names and key state.
#pragma once

#include "core/platform.h"

namespace zv {

// Builds the key name table, then defines Keyboard under `parent` with its functions.
void define_keyboard_module(VALUE parent);

}  // namespace zv
