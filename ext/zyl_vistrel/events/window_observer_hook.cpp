// The procedure of every window given an observer of its own.
#include "events/window_observers.h"

#include "core/protected_call.h"
#include "core/values.h"
#include "events/event_arguments.h"
#include "events/hooks.h"
#include "events/observers.h"

namespace zv {
namespace {

// One event for a window's observer. It lives on the hook's stack, so the observer it
// names stays visible (and in place) to the collector while Ruby code runs, even when
// that code ends the observation and the record goes.
struct WindowEvent {
  VALUE observer;
  HWND window;
  Event event;
  bool is_key;  // arguments (key, code) from `first`, else (first, second)
  int first;
  int second;
  bool consumed;
};

VALUE call_window_observer(VALUE data) {
  WindowEvent& e = *reinterpret_cast<WindowEvent*>(data);
  ID method = event_id(e.event);
  if (!rb_respond_to(e.observer, method)) return Qnil;
  VALUE arguments[3] = {from_handle(e.window), Qnil, Qnil};
  if (e.is_key) {
    arguments[1] = key_argument(e.first);
    arguments[2] = INT2NUM(e.first);
  } else {
    arguments[1] = INT2NUM(e.first);
    arguments[2] = INT2NUM(e.second);
  }
  ObserverCall call = {e.observer, method, arguments, 3};
  e.consumed = call_observer_protected(call) == Qfalse && is_consumable(e.event);
  return Qnil;
}

}  // namespace

LRESULT CALLBACK window_observer_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowObserverRecord* record = find_window_observer(window);
  // No record, or the record of a destroyed window: a procedure that kept the hook
  // called it for a window it does not watch (or for a new window that took the old
  // one's handle), and nothing here is that window's.
  if (record == nullptr || record->saved_proc == nullptr) return 0;
  // Taken now: the observer may end the observation, which frees the record.
  WNDPROC saved = record->saved_proc;
  if (message == WM_NCDESTROY) {
    // The record stays until unset_window_observer or the next set_window_observer
    // forgets it, but no message reaches the destroyed window's procedure through it.
    record->saved_proc = nullptr;
    return call_saved(saved, window, message, wparam, lparam);
  }
  if (!record->active) return call_saved(saved, window, message, wparam, lparam);

  // Event::count stands for no event: the message only passes on.
  WindowEvent e = {record->observer, window, Event::count, false, 0, 0, false};
  switch (message) {
    case WM_SIZE:
      e.first = LOWORD(lparam);
      e.second = HIWORD(lparam);
      if (e.first != 0 || e.second != 0) e.event = Event::on_window_size;
      break;
    case WM_KEYDOWN:
      e.event = is_key_repeat(lparam) ? Event::on_window_key_extended : Event::on_window_key_down;
      e.is_key = true;
      e.first = key_code(wparam);
      break;
    case WM_KEYUP:
      e.event = Event::on_window_key_up;
      e.is_key = true;
      e.first = key_code(wparam);
      break;
    case WM_MOUSEMOVE:
      e.first = record->last_x = low_signed(lparam);
      e.second = record->last_y = high_signed(lparam);
      e.event = record->mouse_outside ? Event::on_window_mouse_enter : Event::on_window_mouse_move;
      record->mouse_outside = false;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      e.event = message == WM_LBUTTONDOWN ? Event::on_window_lbutton_down : Event::on_window_lbutton_up;
      e.first = low_signed(lparam);
      e.second = high_signed(lparam);
      break;
    case WM_MOUSELEAVE:
      record->mouse_outside = true;
      e.event = Event::on_window_mouse_leave;
      e.first = record->last_x;
      e.second = record->last_y;
      break;
  }
  // Nothing Ruby does may unwind through this procedure: an exception goes to the
  // observer's swo_error (or $stderr), a throw or a break is stopped and reported.
  if (e.event != Event::count && begin_delivery()) {
    run_protected(call_window_observer, reinterpret_cast<VALUE>(&e));
    end_delivery();
    // The observer may have destroyed its window: the saved procedure was that window's.
    if (e.consumed || !IsWindow(window)) return 0;
  }
  return call_saved(saved, window, message, wparam, lparam);
}

}  // namespace zv
