/*
 * Chains window procedures through one map keyed by window and procedure, so several can sit on
 * one window, each finding its own successor; subclass_window adds a record, pass_on follows it,
 * and unsubclass_window or WM_NCDESTROY removes it.
 */
#include "subclass.h"

#include <utility>

namespace host_sim {
namespace {

// (window, subclass procedure) -> the procedure it replaced.
std::map<std::pair<HWND, WNDPROC>, WNDPROC> replaced;

}  // namespace

bool subclass_window(HWND window, WNDPROC procedure) {
  auto key = std::make_pair(window, procedure);
  // A second installation could record the procedure as its own successor, and pass_on would then
  // call it endlessly.
  if (replaced.count(key)) return false;
  replaced[key] = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  return true;
}

bool has_subclass(HWND window, WNDPROC procedure) {
  return replaced.count(std::make_pair(window, procedure)) != 0;
}

WNDPROC replaced_procedure(HWND window, WNDPROC procedure) {
  auto entry = replaced.find(std::make_pair(window, procedure));
  return entry != replaced.end() ? entry->second : nullptr;
}

LRESULT pass_on(WNDPROC procedure, HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto entry = replaced.find(std::make_pair(window, procedure));
  if (entry == replaced.end()) return DefWindowProcW(window, msg, wparam, lparam);
  WNDPROC next = entry->second;
  // The successor was copied out above because erasing invalidates the entry; a reused handle then
  // meets no stale record.
  if (msg == WM_NCDESTROY) replaced.erase(entry);
  return CallWindowProcW(next, window, msg, wparam, lparam);
}

bool unsubclass_window(HWND window, WNDPROC procedure) {
  auto entry = replaced.find(std::make_pair(window, procedure));
  if (entry == replaced.end()) return false;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry->second));
  replaced.erase(entry);
  return true;
}

}  // namespace host_sim
