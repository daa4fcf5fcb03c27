// Keyboard shortcuts while the main window has no menu bar: the host's own shortcuts
// then reach nothing, so a key released in the view is looked up in the shortcut map
// and its menu command is sent to the main window 10 ms later, unless the host ran that
// command itself meanwhile. The map is rebuilt whenever the menu bar goes
// (main_window_hook).
#pragma once

#include "core/platform.h"

namespace zv {

// A key went up in the view: arms the replay of its shortcut when the main window had
// no menu at its last position change (main_window_hook) and the key, with the
// modifiers down now, has one. Only the latest release replays.
void arm_shortcut_replay(int vk);

// The main window received WM_COMMAND: the first command the host runs while a replay
// is pending is noted, so a shortcut the host ran itself is not sent again.
void observe_command(WPARAM wparam);

}  // namespace zv
