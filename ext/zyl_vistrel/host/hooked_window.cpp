#include "host/hooked_window.h"

#include <functional>
#include <unordered_map>

#include "host/host_state.h"

namespace zv {
namespace {

WNDPROC window_proc(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

bool is_hook_thread_window(HWND window) {
  return GetWindowThreadProcessId(window, nullptr) == host.thread_id;
}

// What each hook replaced on each window, for the calls of a hook on other threads,
// which read none of the hooks' records: a table of its own under a lock, written on
// Ruby's thread when a hook goes on or comes off a window (or the window goes), read on
// any thread. Keyed by the hook too, as two of the library's hooks may sit on one
// window (a host window given an observer of its own). A window property would do the
// same, but Wine makes each SetPropW and RemovePropW a request to its server: some
// 40 us, a hundred times what a set_window_observer costs without them.
struct WindowAndHook {
  HWND window;
  WNDPROC hook;
  bool operator==(const WindowAndHook& other) const { return window == other.window && hook == other.hook; }
};

struct HashWindowAndHook {
  size_t operator()(const WindowAndHook& key) const {
    return std::hash<HWND>()(key.window) ^ (std::hash<void*>()(reinterpret_cast<void*>(key.hook)) << 1);
  }
};

SRWLOCK saved_lock = SRWLOCK_INIT;
std::unordered_map<WindowAndHook, WNDPROC, HashWindowAndHook> saved_procedures;

void keep_saved_procedure(HWND window, WNDPROC hook, WNDPROC saved) {
  AcquireSRWLockExclusive(&saved_lock);
  saved_procedures[WindowAndHook{window, hook}] = saved;
  ReleaseSRWLockExclusive(&saved_lock);
}

}  // namespace

WNDPROC saved_procedure(HWND window, WNDPROC hook) {
  AcquireSRWLockShared(&saved_lock);
  auto entry = saved_procedures.find(WindowAndHook{window, hook});
  WNDPROC saved = entry == saved_procedures.end() ? nullptr : entry->second;
  ReleaseSRWLockShared(&saved_lock);
  return saved;
}

void forget_saved_procedure(HWND window, WNDPROC hook) {
  AcquireSRWLockExclusive(&saved_lock);
  saved_procedures.erase(WindowAndHook{window, hook});
  ReleaseSRWLockExclusive(&saved_lock);
}

bool HookedWindow::install(HWND target, WNDPROC hook) {
  if (target == nullptr || !is_hook_thread_window(target)) return false;
  if (window_proc(target) == hook) return window == target;
  WNDPROC previous = window_proc(target);
  SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook));
  if (window_proc(target) != hook) return false;
  window = target;
  saved = previous;
  keep_saved_procedure(target, hook, previous);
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

}  // namespace zv
