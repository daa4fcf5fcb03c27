// The procedure of every window given an observer of its own.
#include "events/window_observers.h"

#include "core/values.h"
#include "events/event_arguments.h"
#include "events/hooks.h"
#include "events/observers.h"

namespace zv {
namespace {

HookedWindow* find_observed_window(HWND window) {
  WindowObserverRecord* record = find_window_observer(window);
  return record == nullptr ? nullptr : &record->hooked;
}

// The event of a message and its last two arguments (the window's handle comes first):
// (key name or code, code) for key events, else two numbers.
struct WindowEvent {
  Event event;  // Event::count: no event, the message only passes on
  bool is_key;
  int first;
  int second;
};

WindowEvent read_event(WindowObserverRecord& record, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowEvent e = {Event::count, false, 0, 0};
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
      e.first = low_signed(lparam);
      e.second = high_signed(lparam);
      e.event = pointer_moved(record.pointer, e.first, e.second) ? Event::on_window_mouse_enter
                                                                 : Event::on_window_mouse_move;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      e.event = message == WM_LBUTTONDOWN ? Event::on_window_lbutton_down : Event::on_window_lbutton_up;
      e.first = low_signed(lparam);
      e.second = high_signed(lparam);
      break;
    case WM_MOUSELEAVE:
      pointer_left(record.pointer);
      e.event = Event::on_window_mouse_leave;
      e.first = record.pointer.x;
      e.second = record.pointer.y;
      break;
  }
  return e;
}

bool handle_observed_message(HookedWindow& hooked, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = hooked.window;
  WindowObserverRecord* record = record_of(hooked);
  if (!record->active) return true;
  WindowEvent e = read_event(*record, message, wparam, lparam);
  if (e.event == Event::count) return true;
  // On this frame's stack, so the observer stays visible (and in place) to the
  // collector while Ruby code runs, even when that code ends the observation and the
  // record goes.
  VALUE observer = record->observer;
  // Most messages go to an observer that answers none of their events: it is asked
  // before anything is made for it.
  Answer answer = ask_outside(observer, event_id(e.event));
  if (answer == Answer::no) return true;
  VALUE arguments[3] = {from_handle(window), e.is_key ? key_argument(e.first) : INT2NUM(e.first),
                        INT2NUM(e.is_key ? e.first : e.second)};
  bool go_on = deliver_to_observer(observer, e.event, answer, 3, arguments);
  RB_GC_GUARD(observer);
  return go_on;
}

constexpr Hook kWindowObserverHook = {find_observed_window, handle_observed_message,
                                      forget_window_observer, window_observer_hook};

}  // namespace

LRESULT CALLBACK window_observer_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kWindowObserverHook, window, message, wparam, lparam);
}

}  // namespace zv
