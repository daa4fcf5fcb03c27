#include "utilities/window_module.h"

#include "core/values.h"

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

// `insert_after` is a window handle or one of HWND_TOP (0), HWND_BOTTOM (1),
// HWND_TOPMOST (-1) and HWND_NOTOPMOST (-2): it goes to Win32 unchecked.
VALUE window_set_pos(VALUE, VALUE handle, VALUE insert_after, VALUE x, VALUE y, VALUE cx,
                     VALUE cy, VALUE flags) {
  HWND window = to_window_handle(handle);
  HWND after = reinterpret_cast<HWND>(static_cast<intptr_t>(to_int64(insert_after)));
  int left = to_int32(x);
  int top = to_int32(y);
  int width = to_int32(cx);
  int height = to_int32(cy);
  UINT swp_flags = to_uint32(flags);
  return from_exact_true(SetWindowPos(window, after, left, top, width, height, swp_flags));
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

// An Array [red, green, blue] of bytes, or a COLORREF (0x00BBGGRR) as one Integer.
COLORREF read_color_key(VALUE color) {
  if (!RB_TYPE_P(color, T_ARRAY)) return to_uint32(color);
  uint8_t red = to_byte(rb_ary_entry(color, 0));
  uint8_t green = to_byte(rb_ary_entry(color, 1));
  uint8_t blue = to_byte(rb_ary_entry(color, 2));
  return RGB(red, green, blue);
}

VALUE window_set_layered_attributes(VALUE, VALUE handle, VALUE color, VALUE alpha,
                                    VALUE flags) {
  HWND window = to_window_handle(handle);
  COLORREF key = read_color_key(color);
  uint8_t opacity = to_byte(alpha);
  DWORD lwa_flags = to_uint32(flags);
  return from_exact_true(SetLayeredWindowAttributes(window, key, opacity, lwa_flags));
}

VALUE window_is_visible(VALUE, VALUE handle) {
  HWND window = to_window_handle(handle);
  return from_exact_true(IsWindowVisible(window));
}

}  // namespace

void define_window_functions(VALUE window) {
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
}

}  // namespace zv
