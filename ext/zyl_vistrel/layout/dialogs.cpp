#include "layout/dialogs.h"

#include <string>

#include "core/host_api.h"
#include "core/host_generation.h"
#include "host/host_state.h"
#include "layout/trays.h"
#include "layout/window_groups.h"

namespace zv {
namespace {

// The host's menu command that shows or hides its own dialogs, a toggle.
const WPARAM kToggleHostDialogs = 21926;

std::wstring window_caption(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring caption(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, &caption[0], length + 1);
  caption.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return caption;
}

// Whether the host switches the dialog with its toggle: before 16, a dialog whose whole
// caption is one of the host's own (exactly, case-sensitively).
bool is_toggled_by_host(HWND dialog) {
  if (!uses_dialog_captions(host_version)) return false;
  const std::wstring caption = window_caption(dialog);
  for (const std::wstring& host_caption : host.dialog_captions.localized) {
    if (caption == host_caption) return true;
  }
  return false;
}

// Sends the toggle once, and a second time when a dialog of the group still exists
// without the visibility wanted.
void toggle_host_dialogs(const WindowSet& group, bool show) {
  if (group.empty()) return;
  SendMessageW(host.main_window, WM_COMMAND, kToggleHostDialogs, 0);
  for (HWND dialog : group) {
    if (IsWindow(dialog) && (IsWindowVisible(dialog) != FALSE) != show) {
      SendMessageW(host.main_window, WM_COMMAND, kToggleHostDialogs, 0);
      return;
    }
  }
}

unsigned hide_dialogs() {
  const WindowSet dialogs = find_dialogs();
  WindowSet toggled;
  for (HWND dialog : dialogs) {
    host.groups.hidden_dialogs.insert(dialog);
    if (is_toggled_by_host(dialog)) {
      toggled.insert(dialog);
    } else {
      ShowWindow(dialog, SW_HIDE);
    }
  }
  toggle_host_dialogs(toggled, false);
  return static_cast<unsigned>(dialogs.size());
}

// The set is taken before any window is shown: showing runs the windows' procedures,
// and through them Ruby code that may hide or show dialogs itself.
unsigned show_hidden_dialogs() {
  WindowSet hidden;
  hidden.swap(host.groups.hidden_dialogs);
  WindowSet toggled;
  unsigned count = 0;
  for (HWND dialog : hidden) {
    if (!IsWindow(dialog) || host.groups.ignored_dialogs.count(dialog) != 0 || IsWindowVisible(dialog)) {
      continue;
    }
    if (is_toggled_by_host(dialog)) {
      toggled.insert(dialog);
    } else {
      ShowWindow(dialog, SW_SHOWNA);
    }
    ++count;
  }
  toggle_host_dialogs(toggled, true);
  return count;
}

}  // namespace

unsigned show_dialogs(bool state) {
  unsigned dialogs = state ? show_hidden_dialogs() : hide_dialogs();
  return dialogs + apply_tray_visibility(state);
}

unsigned close_dialogs() {
  unsigned dialogs = close_group(host.groups.hidden_dialogs, host.groups.ignored_dialogs, find_dialogs());
  return dialogs + close_tray_windows();
}

}  // namespace zv
