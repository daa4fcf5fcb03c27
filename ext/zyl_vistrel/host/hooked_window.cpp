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

// The name of the property that keeps what `hook` replaced: one per hook, as two of the
// library's hooks may sit on one window (a host window given an observer of its own).
struct PropertyName {
  wchar_t text[48];
  explicit PropertyName(WNDPROC hook) {
    static const wchar_t kPrefix[] = L"Zyl::Vistrel saved procedure ";
    static const wchar_t kDigits[] = L"0123456789abcdef";
    size_t n = 0;
    for (; kPrefix[n] != L'\0'; ++n) text[n] = kPrefix[n];
    uintptr_t address = reinterpret_cast<uintptr_t>(hook);
    for (int shift = 60; shift >= 0; shift -= 4) text[n++] = kDigits[(address >> shift) & 0xF];
    text[n] = L'\0';
  }
};

}  // namespace

WNDPROC saved_procedure(HWND window, WNDPROC hook) {
  return reinterpret_cast<WNDPROC>(GetPropW(window, PropertyName(hook).text));
}

void forget_saved_procedure(HWND window, WNDPROC hook) { RemovePropW(window, PropertyName(hook).text); }

bool HookedWindow::install(HWND target, WNDPROC hook) {
  if (target == nullptr || !is_hook_thread_window(target)) return false;
  if (window_proc(target) == hook) return window == target;
  WNDPROC previous = window_proc(target);
  SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook));
  if (window_proc(target) != hook) return false;
  window = target;
  saved = previous;
  SetPropW(target, PropertyName(hook).text, reinterpret_cast<HANDLE>(previous));
  return true;
}

bool HookedWindow::remove(WNDPROC hook) {
  if (window == nullptr || window_proc(window) != hook) return false;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
  forget_saved_procedure(window, hook);
  window = nullptr;
  saved = nullptr;
  return true;
}

LRESULT HookedWindow::pass_on(UINT message, WPARAM wparam, LPARAM lparam) const {
  return saved != nullptr ? CallWindowProcW(saved, window, message, wparam, lparam) : 0;
}

}  // namespace zv
