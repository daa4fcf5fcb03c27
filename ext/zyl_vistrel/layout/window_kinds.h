// The host's loose windows by kind: how dialogs, floating toolbars, trays and tray
// sliders are recognised, and the searches that collect the visible ones of a kind.
#pragma once

#include <set>

#include "core/platform.h"

namespace zv {

// Windows in ascending handle order, each once: the order every group command walks.
using WindowSet = std::set<HWND>;

// The top-level windows of the host process that are visible and not ignored: dialogs
// ("#32770", "QWidget", "QTool") and floating toolbars (by the host generation's
// class rule).
WindowSet find_dialogs();
WindowSet find_toolbars();

// Trays, from host generation 16: the control bar inside each visible mini frame of
// the host process, and the visible control bars docked in the main window, each with
// tabbed or dialog content.
WindowSet find_floating_trays();
WindowSet find_docked_trays();
// The visible sliders between docked trays and the view.
WindowSet find_tray_sliders();

}  // namespace zv
