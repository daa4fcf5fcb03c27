// The Sketchup module's questions about the host's windows: the main window, menu and
// viewport handles, the host's executable, the viewport's client area on the screen,
// and a search of the host's top-level windows by caption. They change nothing.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines the nine query functions on the Sketchup module.
void register_host_query_functions(VALUE sketchup_module);

}  // namespace zv
