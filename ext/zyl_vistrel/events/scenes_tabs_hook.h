// The replacement procedure of the scenes bar's tab control: scene tabs clicked
// (consumable) or selected by message, and the bar getting its first tab or losing its
// last.
#pragma once

#include "core/platform.h"

namespace zv {

LRESULT CALLBACK scenes_tabs_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The start-up's reset (hook_memory.h): a release goes on to the tab control.
void reset_scenes_tabs_hook();

}  // namespace zv
