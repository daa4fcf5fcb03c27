// The view window's replacement procedure: size, border, key, mouse and button events,
// consumable where they come from the user; and the replay of keyboard shortcuts while
// the main window has no menu bar.
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK viewport_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The one-shot timer that sends a pending shortcut's command 10 ms after its key went up.
void CALLBACK replay_timer_proc(HWND window, UINT message, UINT_PTR id, DWORD time);

}  // namespace zv
