/*
 * Maps each Event value to its observer method name, interned once into event_ids for event_id to
 * read, and tells from that name whether observers may consume the event.
 */
#include "events/event_names.h"

namespace zv {
namespace {

// Indexed by Event, so the order must match the enum: the assertion below checks only the number
// of names, and two swapped entries would still compile.
const char* const kEventNames[] = {
  "swo_on_switch_full_screen",
  "swo_on_menu_bar_changed",
  "swo_on_enter_size_move",
  "swo_on_size_move",
  "swo_on_exit_size_move",
  "swo_on_viewport_size",
  "swo_on_viewport_border_changed",
  "swp_on_key_down",
  "swp_on_key_extended",
  "swp_on_key_up",
  "swp_on_mouse_enter",
  "swp_on_mouse_move",
  "swp_on_mouse_leave",
  "swp_on_lbutton_down",
  "swp_on_lbutton_up",
  "swp_on_page_selected",
  "swo_on_page_selected",
  "swo_on_scenes_bar_filled",
  "swo_on_scenes_bar_emptied",
  "swo_on_scenes_bar_visibility_changed",
  "swo_on_status_bar_visibility_changed",
  "swo_on_toolbar_container_visibility_changed",
  "swo_on_toolbar_container_filled",
  "swo_on_toolbar_container_emptied",
  "swp_on_window_mouse_enter",
  "swp_on_window_mouse_move",
  "swp_on_window_mouse_leave",
  "swp_on_window_lbutton_down",
  "swp_on_window_lbutton_up",
  "swp_on_window_key_down",
  "swp_on_window_key_extended",
  "swp_on_window_key_up",
  "swo_on_window_size",
  "swo_error",
};
static_assert(sizeof kEventNames / sizeof kEventNames[0] == static_cast<size_t>(Event::count),
              "one name per event");

}  // namespace

ID event_ids[static_cast<size_t>(Event::count)];

void intern_event_names() {
  for (size_t i = 0; i < static_cast<size_t>(Event::count); ++i) {
    event_ids[i] = rb_intern(kEventNames[i]);
  }
}

bool is_consumable(Event event) {
  // The third character tells the prefixes apart: 'p' in swp_on_key_down, 'o' in swo_error.
  // Event::count has no entry here.
  return kEventNames[static_cast<size_t>(event)][2] == 'p';
}

}  // namespace zv
