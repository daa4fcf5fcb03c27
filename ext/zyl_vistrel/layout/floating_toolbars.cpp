/*
 * Hiding records toolbars in a shared set that showing empties and closing passes to close_group
 * with the ignored and the currently found ones.
 */
#include "layout/floating_toolbars.h"

#include "host/host_state.h"
#include "layout/window_groups.h"

namespace zv {
namespace {

unsigned hide_toolbars() {
  const WindowSet toolbars = find_toolbars();
  for (HWND toolbar : toolbars) {
    // Adds to what earlier hides recorded, so a second hide keeps the first one's toolbars.
    host.groups.hidden_toolbars.insert(toolbar);
    ShowWindow(toolbar, SW_HIDE);
  }
  return static_cast<unsigned>(toolbars.size());
}

// The set is taken before any window is shown, as showing may run Ruby code.
unsigned show_hidden_toolbars() {
  WindowSet hidden;
  hidden.swap(host.groups.hidden_toolbars);
  unsigned count = 0;
  for (HWND toolbar : hidden) {
    // A toolbar skipped here has already left the record with the swap, so a later show does not
    // retry it.
    if (!IsWindow(toolbar) || host.groups.ignored_toolbars.count(toolbar) != 0) continue;
    ShowWindow(toolbar, SW_SHOWNA);
    ++count;
  }
  return count;
}

}  // namespace

unsigned show_toolbars(bool state) { return state ? show_hidden_toolbars() : hide_toolbars(); }

unsigned close_toolbars() {
  return close_group(host.groups.hidden_toolbars, host.groups.ignored_toolbars, find_toolbars());
}

}  // namespace zv
