// Messages whose lParam points at a structure, sent from Ruby.
#include "host_sim.h"

namespace host_sim {
namespace {

// Sends msg with a RECT built from [left, top, right, bottom]; returns
// [result, [left, top, right, bottom] after the call].
VALUE sim_send_rect_message(VALUE, VALUE window, VALUE msg, VALUE wparam, VALUE rect) {
  Check_Type(rect, T_ARRAY);
  RECT r = {to_int32(rb_ary_entry(rect, 0)), to_int32(rb_ary_entry(rect, 1)),
            to_int32(rb_ary_entry(rect, 2)), to_int32(rb_ary_entry(rect, 3))};
  HWND target = window_arg(window);
  UINT message = to_uint32(msg);
  WPARAM w = static_cast<WPARAM>(to_uint64(wparam));
  LRESULT result = SendMessageW(target, message, w, reinterpret_cast<LPARAM>(&r));
  VALUE after = rb_ary_new3(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
  return rb_ary_new3(2, rb_ll2inum(result), after);
}

// Sends WM_STYLECHANGED for `which` (GWL_STYLE or GWL_EXSTYLE) with the given old and
// new values, without changing the window.
VALUE sim_send_style_changed(VALUE, VALUE window, VALUE which, VALUE old_style, VALUE new_style) {
  STYLESTRUCT change = {to_uint32(old_style), to_uint32(new_style)};
  HWND target = window_arg(window);
  WPARAM w = static_cast<WPARAM>(static_cast<LONG_PTR>(to_int32(which)));
  return rb_ll2inum(SendMessageW(target, WM_STYLECHANGED, w, reinterpret_cast<LPARAM>(&change)));
}

}  // namespace

void define_struct_messages(VALUE module) {
  rb_define_module_function(module, "send_rect_message", RUBY_METHOD_FUNC(sim_send_rect_message), 4);
  rb_define_module_function(module, "send_style_changed", RUBY_METHOD_FUNC(sim_send_style_changed), 4);
}

}  // namespace host_sim
