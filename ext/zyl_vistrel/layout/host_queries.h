// The Sketchup module's questions about the host's own windows: the main window, menu
// and viewport handles and the host's executable. They change nothing.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines get_main_window, get_menu_bar, get_executable_path and get_viewport on the
// Sketchup module.
void define_host_query_functions(VALUE sketchup_module);

}  // namespace zv
