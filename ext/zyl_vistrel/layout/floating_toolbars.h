// The host's floating toolbars as a group: hidden and shown again, or closed. Neither
// command lays the main window out again.
#pragma once

namespace zv {

// false hides every visible floating toolbar of the host process that is not ignored;
// true shows again those the hides since the last show or close hid, less the ones
// destroyed or ignored meanwhile (whether a toolbar is visible already is not asked).
// The number of toolbars acted on.
unsigned show_toolbars(bool state);

// Posts a close request to the hidden toolbars that still exist and are not ignored
// and to the visible ones. The number of toolbars.
unsigned close_toolbars();

}  // namespace zv
