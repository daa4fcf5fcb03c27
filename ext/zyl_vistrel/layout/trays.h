// The host's trays (from host generation 16): panels of tabs or dialog content, docked
// in the main window or floating in a mini frame, with the sliders beside the docked
// ones and the tray dock panes (the fifth to eighth dock panes of the main window).
// Before 16 every routine here does nothing and returns 0.
#pragma once

namespace zv {

// false hides every visible tray (and a floating tray's mini frame), flattens each tray
// dock pane that holds a window to zero thickness, keeping its thickness, and hides the
// visible sliders; true shows again the trays and sliders that the hides since the
// last show or close hid (less the trays destroyed or shown meanwhile) and gives each
// flattened pane its kept thickness back. The main window is laid out again when a
// docked tray, a pane or a slider changed. The number of trays acted on.
unsigned apply_tray_visibility(bool show);

// Closes every visible or hidden tray: a floating one's mini frame gets a close request
// at once, a docked one is hidden. Flattens the panes as hiding does and hides the
// visible sliders; nothing is kept for a later show but the panes' thickness. The
// number of trays.
unsigned close_tray_windows();

}  // namespace zv
