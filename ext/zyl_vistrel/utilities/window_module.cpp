#include "utilities/window_module.h"

#include "core/values.h"
#include "utilities/window_functions.h"

namespace zv {
namespace {

// Every function reads its handle first, then its other arguments in order, each into
// its own variable: C++ leaves the order of evaluation of call arguments open.

VALUE window_send_message(VALUE, VALUE handle, VALUE msg, VALUE wparam, VALUE lparam) {
  HWND window = to_window_handle(handle);
  UINT message = to_uint32(msg);
  WPARAM w = static_cast<WPARAM>(to_uint64(wparam));
  LPARAM l = static_cast<LPARAM>(to_uint64(lparam));  // a negative value keeps its bits
  return from_int64(SendMessageW(window, message, w, l));
}

// The previous visibility as ShowWindow gives it: nonzero when the window was visible.
VALUE window_show(VALUE, VALUE handle, VALUE cmd) {
  HWND window = to_window_handle(handle);
  int command = to_int32(cmd);
  return from_int32(ShowWindow(window, command));
}

VALUE window_get_active(VALUE) {
  return from_handle(GetActiveWindow());
}

VALUE window_set_active(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  return from_handle(SetActiveWindow(window));
}

VALUE window_get_keyboard_focus(VALUE) {
  return from_handle(GetFocus());
}

// A null handle takes the keyboard focus away.
VALUE window_set_keyboard_focus(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  return from_handle(SetFocus(window));
}

// A null handle lifts the lock.
VALUE window_lock_update(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  return from_exact_true(LockWindowUpdate(window));
}

VALUE window_get_window(VALUE, VALUE handle, VALUE cmd) {
  HWND window = to_window_handle(handle);
  UINT relation = static_cast<UINT>(to_int32(cmd));
  return from_handle(GetWindow(window, relation));
}

// 32-bit values such as styles come back sign-extended, as GetWindowLongPtrW gives them.
// Styles are 32-bit values that Windows hands out sign-extended (WS_POPUP reads
// negative); Wine zero-extends them. Sign-extending them here gives the same number on
// both (and changes nothing on Windows).
VALUE window_get_long(VALUE, VALUE handle, VALUE index) {
  HWND window = to_window_handle(handle);
  int offset = to_int32(index);
  LONG_PTR value = GetWindowLongPtrW(window, offset);
  if (offset == GWL_STYLE || offset == GWL_EXSTYLE) {
    value = static_cast<LONG_PTR>(static_cast<int32_t>(static_cast<uint32_t>(value)));
  }
  return from_int64(value);
}

VALUE window_set_long(VALUE, VALUE handle, VALUE index, VALUE value) {
  HWND window = to_window_handle(handle);
  int offset = to_int32(index);
  LONG_PTR new_value = static_cast<LONG_PTR>(to_int64(value));
  return from_int64(SetWindowLongPtrW(window, offset, new_value));
}

VALUE window_is_visible(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  return from_exact_true(IsWindowVisible(window));
}

}  // namespace

void define_window_module(VALUE parent) {
  VALUE window = rb_define_module_under(parent, "Window");
  rb_define_module_function(window, "send_message", RUBY_METHOD_FUNC(window_send_message), 4);
  rb_define_module_function(window, "show", RUBY_METHOD_FUNC(window_show), 2);
  rb_define_module_function(window, "get_active", RUBY_METHOD_FUNC(window_get_active), 0);
  rb_define_module_function(window, "set_active", RUBY_METHOD_FUNC(window_set_active), 1);
  rb_define_module_function(window, "get_keyboard_focus",
                            RUBY_METHOD_FUNC(window_get_keyboard_focus), 0);
  rb_define_module_function(window, "set_keyboard_focus",
                            RUBY_METHOD_FUNC(window_set_keyboard_focus), 1);
  rb_define_module_function(window, "lock_update", RUBY_METHOD_FUNC(window_lock_update), 1);
  rb_define_module_function(window, "set_pos", RUBY_METHOD_FUNC(window_set_pos), 7);
  rb_define_module_function(window, "get_window", RUBY_METHOD_FUNC(window_get_window), 2);
  rb_define_module_function(window, "get_long", RUBY_METHOD_FUNC(window_get_long), 2);
  rb_define_module_function(window, "set_long", RUBY_METHOD_FUNC(window_set_long), 3);
  rb_define_module_function(window, "set_layered_attributes",
                            RUBY_METHOD_FUNC(window_set_layered_attributes), 4);
  rb_define_module_function(window, "is_visible?", RUBY_METHOD_FUNC(window_is_visible), 1);
  rb_define_module_function(window, "set_background_color",
                            RUBY_METHOD_FUNC(window_set_background_color), -1);
  rb_define_module_function(window, "get_size", RUBY_METHOD_FUNC(window_get_size), 1);
  rb_define_module_function(window, "set_size", RUBY_METHOD_FUNC(window_set_size), -1);
  rb_define_module_function(window, "get_origin", RUBY_METHOD_FUNC(window_get_origin), 1);
  rb_define_module_function(window, "set_origin", RUBY_METHOD_FUNC(window_set_origin), -1);
}

}  // namespace zv
