#include "host/hooked_window.h"

#include "host/host_state.h"

namespace zv {
namespace {

WNDPROC window_proc(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

bool is_hook_thread_window(HWND window) {
  return GetWindowThreadProcessId(window, nullptr) == host.thread_id;
}

}  // namespace

bool HookedWindow::install(HWND target, WNDPROC hook) {
  if (target == nullptr || !is_hook_thread_window(target)) return false;
  if (window_proc(target) == hook) return window == target;
  WNDPROC previous = window_proc(target);
  SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook));
  if (window_proc(target) != hook) return false;
  window = target;
  saved = previous;
  return true;
}

bool HookedWindow::remove(WNDPROC hook) {
  if (window == nullptr || window_proc(window) != hook) return false;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
  window = nullptr;
  saved = nullptr;
  return true;
}

}  // namespace zv
