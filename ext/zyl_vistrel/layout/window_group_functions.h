// Zyl::Vistrel::Sketchup functions on the host's dialogs, trays and floating toolbars.
#pragma once

#include "core/platform.h"

namespace zv {

// show_dialogs, close_dialogs, include_dialog, ignore_dialog, show_trays, close_trays,
// show_toolbars, close_toolbars, include_toolbar, ignore_toolbar.
void define_window_group_functions(VALUE sketchup_module);

}  // namespace zv
