// Every observer method the library calls, one row each. The enum of events, their
// interned names, whether each may be consumed, and the tests' tables of events (the
// reference stubs' argument names, the triggers that raise each event) are all made
// from these rows, so a new event is one new row here.
//
// ZV_EVENT(enumerator, method name, consumable, who hears it, argument names):
// - consumable: whether an observer may keep the message from the host by returning
//   the Integer 1. It goes with the name: "swp_" methods are consumable, "swo_" ones
//   only notify (checked below).
// - who hears it: `registered`, the observers of add_observer; `window`, the one
//   observer of a window (set_window_observer); `any`, whichever observer's call failed
//   (swo_error, which is not an event of a window message).
// - argument names: as the reference stubs name the method's parameters, in order,
//   separated by single spaces; "" for none.
#pragma once

#define ZV_EVENTS(ZV_EVENT)                                                                           \
  ZV_EVENT(on_switch_full_screen, "swo_on_switch_full_screen", false, registered, "state")            \
  ZV_EVENT(on_menu_bar_changed, "swo_on_menu_bar_changed", false, registered, "state")                \
  ZV_EVENT(on_enter_size_move, "swo_on_enter_size_move", false, registered, "x y width height")       \
  ZV_EVENT(on_size_move, "swo_on_size_move", false, registered, "x y width height")                   \
  ZV_EVENT(on_exit_size_move, "swo_on_exit_size_move", false, registered, "x y width height")         \
  ZV_EVENT(on_viewport_size, "swo_on_viewport_size", false, registered, "width height")               \
  ZV_EVENT(on_viewport_border_changed, "swo_on_viewport_border_changed", false, registered, "state")  \
  ZV_EVENT(on_key_down, "swp_on_key_down", true, registered, "key virtual_key")                       \
  ZV_EVENT(on_key_extended, "swp_on_key_extended", true, registered, "key virtual_key")               \
  ZV_EVENT(on_key_up, "swp_on_key_up", true, registered, "key virtual_key")                           \
  ZV_EVENT(on_mouse_enter, "swp_on_mouse_enter", true, registered, "x y")                             \
  ZV_EVENT(on_mouse_move, "swp_on_mouse_move", true, registered, "x y")                               \
  ZV_EVENT(on_mouse_leave, "swp_on_mouse_leave", true, registered, "x y")                             \
  ZV_EVENT(on_lbutton_down, "swp_on_lbutton_down", true, registered, "x y")                           \
  ZV_EVENT(on_lbutton_up, "swp_on_lbutton_up", true, registered, "x y")                               \
  ZV_EVENT(swp_on_page_selected, "swp_on_page_selected", true, registered,                            \
           "page_from page_to index_from index_to")                                                   \
  ZV_EVENT(swo_on_page_selected, "swo_on_page_selected", false, registered,                           \
           "page_from page_to index_from index_to")                                                   \
  ZV_EVENT(on_scenes_bar_filled, "swo_on_scenes_bar_filled", false, registered, "")                   \
  ZV_EVENT(on_scenes_bar_emptied, "swo_on_scenes_bar_emptied", false, registered, "")                 \
  ZV_EVENT(on_scenes_bar_visibility_changed, "swo_on_scenes_bar_visibility_changed", false,           \
           registered, "state")                                                                       \
  ZV_EVENT(on_status_bar_visibility_changed, "swo_on_status_bar_visibility_changed", false,           \
           registered, "state")                                                                       \
  ZV_EVENT(on_toolbar_container_visibility_changed, "swo_on_toolbar_container_visibility_changed",    \
           false, registered, "container_number state")                                               \
  ZV_EVENT(on_toolbar_container_filled, "swo_on_toolbar_container_filled", false, registered,         \
           "container_number")                                                                        \
  ZV_EVENT(on_toolbar_container_emptied, "swo_on_toolbar_container_emptied", false, registered,       \
           "container_number")                                                                        \
  ZV_EVENT(on_window_mouse_enter, "swp_on_window_mouse_enter", true, window, "handle x y")            \
  ZV_EVENT(on_window_mouse_move, "swp_on_window_mouse_move", true, window, "handle x y")              \
  ZV_EVENT(on_window_mouse_leave, "swp_on_window_mouse_leave", true, window, "handle x y")            \
  ZV_EVENT(on_window_lbutton_down, "swp_on_window_lbutton_down", true, window, "handle x y")          \
  ZV_EVENT(on_window_lbutton_up, "swp_on_window_lbutton_up", true, window, "handle x y")              \
  ZV_EVENT(on_window_key_down, "swp_on_window_key_down", true, window, "handle key virtual_key")      \
  ZV_EVENT(on_window_key_extended, "swp_on_window_key_extended", true, window,                        \
           "handle key virtual_key")                                                                  \
  ZV_EVENT(on_window_key_up, "swp_on_window_key_up", true, window, "handle key virtual_key")          \
  ZV_EVENT(on_window_size, "swo_on_window_size", false, window, "handle width height")                \
  ZV_EVENT(error, "swo_error", false, any, "exception")
