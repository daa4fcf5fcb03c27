// Keyboard shortcuts while the main window has no menu bar: the host's own shortcuts
// then reach nothing, so a key released in the view is looked up in the shortcut map
// and its menu command is sent to the main window 10 ms later, unless the host ran that
// command itself meanwhile. The map is rebuilt whenever the menu bar goes
// (main_window_hook).
#pragma once

#include "core/platform.h"

namespace zv {

// Forgets what the host's accelerator ran (the start-up's reset_hook_memory).
void reset_shortcut_replay();

// A key press began in the view (a key went down, not a repeat): what the host's
// accelerator ran before belongs to an earlier press.
void note_key_pressed();

// A key went up in the view: arms the replay of its shortcut when the main window had
// no menu at its last position change (main_window_hook) and the key, with the
// modifiers down now, has a shortcut that the host's accelerator did not run since the
// last press began in the view. Only the latest release replays.
void arm_shortcut_replay(int vk);

// The main window received WM_COMMAND: a command from the host's accelerator is noted
// for the release of its key, and the first command the host runs while a replay is
// pending, so that a shortcut the host ran itself is not sent again.
void observe_command(WPARAM wparam);

}  // namespace zv
