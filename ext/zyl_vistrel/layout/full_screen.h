// Full screen: the host's main window as a borderless window over a monitor (or all
// monitors, or the primary screen), and back to a framed window.
#pragma once

#include "core/platform.h"

namespace zv {

// The main window counts as full screen exactly when its style lacks at least one of
// the two caption bits (WS_BORDER, WS_DLGFRAME). Nothing else records the state.
bool is_main_window_full_screen();

// Enters (`enter` true) or leaves full screen. `restore_mode` is read on leaving only:
// 0 comes back normal, 1 maximised, anything else as saved on entry. `monitor_mode`
// chooses the rectangle on entry: 1 the monitor nearest the window, 2 the bounding
// rectangle of all monitors (which always contains (0, 0)), anything else the primary
// screen at (0, 0). True when the client area changed size in the final positioning:
// entering, whether the window was not yet at the chosen rectangle; leaving with a
// placement, false, as the placement gives the window its size before that step (a
// maximised return included: it comes back as a user maximising it would get it, on
// its monitor's work area, in the placement itself). Sends messages into the hooked main window: observers may run before it returns.
bool switch_full_screen_window(bool enter, int restore_mode, int monitor_mode);

// switch_full_screen and is_full_screen? on the Sketchup module.
void define_full_screen_functions(VALUE sketchup_module);

}  // namespace zv
