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

HookedWindow* find_observed_window(HWND window) {
  WindowObserverRecord* record = find_window_observer(window);
  return record == nullptr ? nullptr : &record->hooked;
}

bool handle_observed_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowObserverRecord* record = find_window_observer(window);
  if (!record->active) return true;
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
  if (e.event == Event::count || !begin_delivery()) return true;
  // Nothing Ruby does may unwind through this procedure: an exception goes to the
  // observer's swo_error (or $stderr), a throw or a break is stopped and reported.
  // From here on the record may be gone.
  run_protected(call_window_observer, reinterpret_cast<VALUE>(&e));
  end_delivery();
  return !e.consumed;
}

const Hook kWindowObserverHook = {find_observed_window, handle_observed_message,
                                  forget_window_observer};

}  // namespace

LRESULT CALLBACK window_observer_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kWindowObserverHook, window, message, wparam, lparam);
}

}  // namespace zv
