// The observer methods the library calls. "swp_" events may be consumed by returning
// the Integer 1; "swo_" events only notify.
#pragma once

#include "core/platform.h"

namespace zv {

enum class Event {
  on_switch_full_screen,
  on_menu_bar_changed,
  on_enter_size_move,
  on_size_move,
  on_exit_size_move,
  on_viewport_size,
  on_viewport_border_changed,
  on_key_down,
  on_key_extended,
  on_key_up,
  on_mouse_enter,
  on_mouse_move,
  on_mouse_leave,
  on_lbutton_down,
  on_lbutton_up,
  swp_on_page_selected,
  swo_on_page_selected,
  on_scenes_bar_filled,
  on_scenes_bar_emptied,
  on_scenes_bar_visibility_changed,
  on_status_bar_visibility_changed,
  on_toolbar_container_visibility_changed,
  on_toolbar_container_filled,
  on_toolbar_container_emptied,
  on_window_mouse_enter,
  on_window_mouse_move,
  on_window_mouse_leave,
  on_window_lbutton_down,
  on_window_lbutton_up,
  on_window_key_down,
  on_window_key_extended,
  on_window_key_up,
  on_window_size,
  error,
  count
};

// Interns every name; once, before any hook is installed.
void intern_event_names();

// The method ID of an event (read for every message that makes one), and whether
// observers may consume it.
extern ID event_ids[static_cast<size_t>(Event::count)];
inline ID event_id(Event event) { return event_ids[static_cast<size_t>(event)]; }
bool is_consumable(Event event);

}  // namespace zv
