// The replacement procedure of the four toolbar containers: a container shown or
// hidden, filled or emptied. The events come 10 ms after the message, from one-shot
// timers, when the host has finished laying out its toolbars.
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK toolbar_container_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace zv
