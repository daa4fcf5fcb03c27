// The view window's replacement procedure: size, border, key, mouse and button events,
// consumable where they come from the user; a key's release may replay its shortcut
// (events/shortcut_replay.h).
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK viewport_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Puts the hook on a view: the one found at start-up, and every newer view the main
// window hears of while the hook is in use. Each view keeps its own saved procedure;
// only the current viewport raises events, an older view still hooked passes its
// messages on. Whether the hook is on the view afterwards.
bool hook_view(HWND view);

// Whether a view was ever hooked.
bool viewport_hook_in_use();

// The start-up's reset (hook_memory.h): the pointer is outside the viewport at (0, 0).
void reset_viewport_hook();

}  // namespace zv
