// The host's dialogs as a group: hidden and shown again, or closed, together with the
// trays. Before host generation 16 the host's own dialogs, known by their captions in
// the host's language, are switched with the host's toggle command instead.
#pragma once

namespace zv {

// false hides every visible dialog of the host process that is not ignored, true shows
// again those the hides since the last show or close hid (less the ones destroyed,
// ignored or shown meanwhile). Then the trays the same way (apply_tray_visibility). The
// number of dialogs acted on plus the number of trays.
unsigned show_dialogs(bool state);

// Posts a close request to the hidden dialogs that still exist and are not ignored and
// to the visible ones, then closes the trays (close_tray_windows). The number of
// dialogs plus the number of trays.
unsigned close_dialogs();

}  // namespace zv
