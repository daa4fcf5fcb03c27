/*
 * Answers questions about a window by asking the window system on each call, except that ClassName
 * copies the name once and then tests the copy.
 */
#include "host/window_queries.h"

#include <commctrl.h>
#include <shlwapi.h>

#include "host/host_state.h"

namespace zv {

ClassName::ClassName(HWND window) { GetClassNameW(window, text, 257); }

bool ClassName::begins_with(const wchar_t* prefix) const {
  // Comparing only as many characters as the prefix has makes this a case-sensitive prefix test.
  return StrCmpNW(text, prefix, lstrlenW(prefix)) == 0;
}

bool ClassName::contains(const wchar_t* part) const { return StrStrW(text, part) != nullptr; }

bool is_host_process_window(HWND window) {
  if (window == nullptr) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == host.process_id;
}

int tab_count(HWND tabs) { return static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)); }

}  // namespace zv
