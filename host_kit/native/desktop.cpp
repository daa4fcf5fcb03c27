// The test runner starts many simulated hosts at once under one Wine server, and the
// top-level windows of one desktop share one Z order. Wine keeps an owner's popups
// above it by moving them from a list it read beforehand, so another process
// reordering its own windows in between can leave the host's main window and its
// popups topmost (the main window brought to the top in full screen, say), which a
// host on a real desktop never sees. So each host takes a desktop of its own, which the
// kit's thread windows and its other program (other_process/) join: what the tests
// compare is the host's own Z order, focus, keyboard state and cursor, whatever the
// other tests do.
#include "desktop.h"

#include <windows.h>

#include <cwchar>

namespace host_sim {

namespace {
const wchar_t kVariable[] = L"HOST_SIM_DESKTOP";
const DWORD kNameRoom = 64;
}  // namespace

bool join_host_desktop() {
  wchar_t name[kNameRoom];
  DWORD length = GetEnvironmentVariableW(kVariable, name, kNameRoom);
  if (length == 0 || length >= kNameRoom) {
    swprintf(name, kNameRoom, L"zyl-host-%lu", static_cast<unsigned long>(GetCurrentProcessId()));
    SetEnvironmentVariableW(kVariable, name);
  }
  HDESK desktop = OpenDesktopW(name, 0, FALSE, GENERIC_ALL);
  if (desktop == nullptr) desktop = CreateDesktopW(name, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  return desktop != nullptr && SetThreadDesktop(desktop);
}

}  // namespace host_sim
