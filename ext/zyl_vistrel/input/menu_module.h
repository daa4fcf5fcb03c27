// Zyl::Vistrel::Menu: read-only queries on any Win32 menu by its handle.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines the eleven functions on the Menu module.
void define_menu_functions(VALUE menu_module);

}  // namespace zv
