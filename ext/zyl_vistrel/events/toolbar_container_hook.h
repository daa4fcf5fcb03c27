// The replacement procedure of the four toolbar containers: a container shown or
// hidden, filled or emptied. The events come kDeferredWorkDelay (10 ms) after the
// message, from one-shot timers, when the host has finished laying out its toolbars.
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK toolbar_container_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The start-up's reset (hook_memory.h): each container's visible and filled states as
// discovery found it, no fill check pending.
void reset_toolbar_container_hook();

}  // namespace zv
