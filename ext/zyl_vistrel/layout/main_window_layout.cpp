/*
 * Passes the Sketchup module to the full-screen registration, then to the menu bar and border one.
 */
#include "layout/main_window_layout.h"

#include "layout/full_screen.h"
#include "layout/menu_bar_and_border.h"

namespace zv {

void register_main_window_layout_functions(VALUE sketchup_module) {
  register_full_screen_functions(sketchup_module);
  register_menu_bar_and_border_functions(sketchup_module);
}

}  // namespace zv
