// Zyl::Vistrel::Menu: read-only queries on any Win32 menu by its handle.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines Menu under `parent` with its functions.
void define_menu_module(VALUE parent);

}  // namespace zv
