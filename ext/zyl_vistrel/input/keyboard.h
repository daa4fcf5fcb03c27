// Zyl::Vistrel::Keyboard: key names and key state.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines get_key_name and key_down? on the Keyboard module. They look keys up in the
// key name table, which start-up fills first (build_key_name_table).
void define_keyboard_functions(VALUE keyboard_module);

}  // namespace zv
