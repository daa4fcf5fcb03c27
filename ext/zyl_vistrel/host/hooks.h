// Putting the library's window procedures on the host windows found at start-up.
#pragma once

namespace zv {

// Hooks the main window and the viewport, and records the toolbar containers' initial
// visible and filled states.
void install_hooks();

}  // namespace zv
