// Zyl::Vistrel::Window: common window calls on any window handle, with the handle
// checked first: messages, showing and activation, focus, the update lock, Z order,
// the window's long values, layered attributes and visibility.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines send_message, show, get_active, set_active, get_keyboard_focus,
// set_keyboard_focus, lock_update, set_pos, get_window, get_long, set_long,
// set_layered_attributes and is_visible? on the Window module.
void define_window_functions(VALUE window_module);

}  // namespace zv
