/*
 * Keeps the ignore sets and turns a group's hidden and visible windows into close requests.
 */
#include "layout/window_groups.h"

#include "host/window_queries.h"

namespace zv {

bool ignore_window(WindowSet& ignored, HWND window) {
  if (!is_host_process_window(window)) return false;
  ignored.insert(window);
  return true;
}

bool include_window(WindowSet& ignored, HWND window) {
  return ignored.erase(window) != 0;
}

unsigned close_group(WindowSet& hidden, const WindowSet& ignored, const WindowSet& visible) {
  WindowSet targets;
  targets.swap(hidden);
  for (auto it = targets.begin(); it != targets.end();) {
    it = IsWindow(*it) && ignored.count(*it) == 0 ? std::next(it) : targets.erase(it);
  }
  // A hidden window shown again meanwhile is met twice; it is closed once.
  targets.insert(visible.begin(), visible.end());
  // Posting returns before the windows react, so the count is of windows asked to close, not of
  // windows already closed.
  for (HWND window : targets) PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  return static_cast<unsigned>(targets.size());
}

}  // namespace zv
