// The host's four toolbar containers (top, bottom, left, right): shown and hidden one
// at a time or as a group, fitted to their toolbars on hosts with dock panes, and the
// queries whether they are visible, hidden, filled or empty.
#pragma once

#include "core/platform.h"

namespace zv {

struct ToolbarExtent {
  int width;
  int height;
};

// The size of the rectangle that takes in every visible toolbar of the container;
// (0, 0) when it has none.
ToolbarExtent toolbar_extent(HWND container);

// Shows (`state` true) or hides the container in `slot` (0 to 3). From 13 the
// container's inner edge is first moved to fit its visible toolbars, or to zero
// thickness when hiding, whether or not its visibility changes. True when it moved,
// resized, showed or hid the container; false, touching nothing, for a slot without a
// window.
bool fit_toolbar_container(int slot, bool state);

// show_toolbar_container, is_toolbar_container_visible?, is_toolbar_container_hidden?,
// is_toolbar_container_filled? and is_toolbar_container_empty? on the Sketchup module.
void define_toolbar_container_functions(VALUE sketchup_module);

}  // namespace zv
