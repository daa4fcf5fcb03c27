// Finding the host's windows at start-up: the main frame, its view, menu and bars.
#pragma once

#include "core/platform.h"

namespace zv {

// Main window, viewport, menu and bars into HostState.
void discover_host_windows();

// The English dialog captions and their translations from the host's string table
// (hosts before 16). Raises what LanguageHandler raises.
void build_dialog_captions();

// Searches the viewport again when the stored one no longer names a window.
void ensure_viewport();

// Whether `window`, met among a container's descendants, is one of its toolbars (a
// direct child of the container, which is a direct child of the main window) with
// WS_VISIBLE in its own style.
bool is_visible_toolbar(HWND window);
// Whether the container holds at least one visible toolbar.
bool is_container_filled(HWND container);

}  // namespace zv
