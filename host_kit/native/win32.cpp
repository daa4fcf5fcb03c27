// Plain Win32 calls for the tests: messages, menus, styles, identity, parenthood,
// enumeration order and geometry, each read back as the window system answers it.
#include "host_sim.h"

#include <cstring>

namespace host_sim {

namespace {

// wParam and lParam: any Integer, negative ones as their two's complement.
UINT_PTR pointer_sized(VALUE value) {
  if (NIL_P(value)) return 0;
  return static_cast<UINT_PTR>(NUM2ULL(value));
}

const size_t kMaxBuffer = 1024;

// send_message(window, msg, wparam, lparam) -> the LRESULT, signed. lparam is an
// Integer, nil (0) or a String whose bytes are the structure lparam points to; the
// String is updated with what the receiver wrote there.
VALUE sim_send_message(VALUE, VALUE window, VALUE msg, VALUE wparam, VALUE lparam) {
  HWND target = window_arg(window);
  UINT message = to_uint32(msg);
  WPARAM w = pointer_sized(wparam);
  if (!RB_TYPE_P(lparam, T_STRING)) {
    LPARAM l = static_cast<LPARAM>(pointer_sized(lparam));
    return rb_ll2inum(SendMessageW(target, message, w, l));
  }
  rb_str_modify(lparam);
  size_t size = static_cast<size_t>(RSTRING_LEN(lparam));
  if (size > kMaxBuffer) rb_raise(rb_eArgError, "structure of %ld bytes is too long", static_cast<long>(size));
  alignas(8) char buffer[kMaxBuffer];
  memcpy(buffer, RSTRING_PTR(lparam), size);
  LRESULT result = SendMessageW(target, message, w, reinterpret_cast<LPARAM>(buffer));
  memcpy(RSTRING_PTR(lparam), buffer, size);
  return rb_ll2inum(result);
}

VALUE sim_post_message(VALUE, VALUE window, VALUE msg, VALUE wparam, VALUE lparam) {
  HWND target = window_arg(window);
  UINT message = to_uint32(msg);
  WPARAM w = pointer_sized(wparam);
  LPARAM l = static_cast<LPARAM>(pointer_sized(lparam));
  return PostMessageW(target, message, w, l) ? Qtrue : Qfalse;
}

VALUE sim_set_menu(VALUE, VALUE window, VALUE menu) {
  HWND target = window_arg(window);
  HMENU handle = menu_arg(menu);
  return SetMenu(target, handle) ? Qtrue : Qfalse;
}

VALUE sim_get_menu(VALUE, VALUE window) { return from_handle(GetMenu(window_arg(window))); }

// set_window_style(window, index, value) -> the previous value (SetWindowLongPtrW).
VALUE sim_set_window_style(VALUE, VALUE window, VALUE index, VALUE value) {
  HWND target = window_arg(window);
  int which = to_int32(index);
  LONG_PTR bits = static_cast<LONG_PTR>(pointer_sized(value));
  return rb_ll2inum(SetWindowLongPtrW(target, which, bits));
}

// The 32-bit style or extended style as stored, unsigned (GetWindowLongW).
VALUE sim_window_style(VALUE, VALUE window, VALUE index) {
  HWND target = window_arg(window);
  int which = to_int32(index);
  return rb_uint2inum(static_cast<DWORD>(GetWindowLongW(target, which)));
}

VALUE sim_class_name(VALUE, VALUE window) {
  wchar_t name[257];
  int n = GetClassNameW(window_arg(window), name, 257);
  return n > 0 ? utf8_string(name, n) : Qnil;
}

VALUE sim_window_text(VALUE, VALUE window) {
  wchar_t text[1024];
  int n = GetWindowTextW(window_arg(window), text, 1024);
  return utf8_string(text, n > 0 ? n : 0);
}

// The parent (GetAncestor GA_PARENT); nil for a top-level window, whose parent is the
// desktop.
VALUE sim_parent(VALUE, VALUE window) {
  HWND parent = GetAncestor(window_arg(window), GA_PARENT);
  return parent == GetDesktopWindow() ? Qnil : window_value(parent);
}

VALUE sim_owner(VALUE, VALUE window) { return window_value(GetWindow(window_arg(window), GW_OWNER)); }

BOOL CALLBACK collect_own_window(HWND window, LPARAM list) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) rb_ary_push(static_cast<VALUE>(list), window_value(window));
  return TRUE;
}

BOOL CALLBACK collect_window(HWND window, LPARAM list) {
  rb_ary_push(static_cast<VALUE>(list), window_value(window));
  return TRUE;
}

// The top-level windows of this process, in EnumWindows order.
VALUE sim_enum_top_level(VALUE) {
  VALUE list = rb_ary_new();
  EnumWindows(collect_own_window, static_cast<LPARAM>(list));
  return list;
}

// Every descendant, in EnumChildWindows order (depth first).
VALUE sim_children(VALUE, VALUE window) {
  HWND parent = window_arg(window);
  VALUE list = rb_ary_new();
  EnumChildWindows(parent, collect_window, static_cast<LPARAM>(list));
  return list;
}

// The direct children, in Z order (GW_CHILD, then GW_HWNDNEXT).
VALUE sim_direct_children(VALUE, VALUE window) {
  VALUE list = rb_ary_new();
  for (HWND child = GetWindow(window_arg(window), GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    rb_ary_push(list, window_value(child));
  }
  return list;
}

VALUE rect_value(const RECT& r) {
  return rb_ary_new3(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
}

// [left, top, right, bottom] in screen coordinates; nil when the call fails.
VALUE sim_window_rect(VALUE, VALUE window) {
  RECT r;
  return GetWindowRect(window_arg(window), &r) ? rect_value(r) : Qnil;
}

VALUE sim_client_rect(VALUE, VALUE window) {
  RECT r;
  return GetClientRect(window_arg(window), &r) ? rect_value(r) : Qnil;
}

VALUE sim_visible(VALUE, VALUE window) { return IsWindowVisible(window_arg(window)) ? Qtrue : Qfalse; }
VALUE sim_is_window(VALUE, VALUE window) { return IsWindow(window_arg(window)) ? Qtrue : Qfalse; }

// show_window(window, command) -> whether the window was visible before.
VALUE sim_show_window(VALUE, VALUE window, VALUE command) {
  HWND target = window_arg(window);
  int how = to_int32(command);
  return ShowWindow(target, how) ? Qtrue : Qfalse;
}

VALUE sim_move_window(VALUE, VALUE window, VALUE x, VALUE y, VALUE width, VALUE height) {
  HWND target = window_arg(window);
  int left = to_int32(x), top = to_int32(y);
  int w = to_int32(width), h = to_int32(height);
  return MoveWindow(target, left, top, w, h, TRUE) ? Qtrue : Qfalse;
}

}  // namespace

void define_win32(VALUE module) {
  rb_define_module_function(module, "send_message", RUBY_METHOD_FUNC(sim_send_message), 4);
  rb_define_module_function(module, "post_message", RUBY_METHOD_FUNC(sim_post_message), 4);
  rb_define_module_function(module, "set_menu", RUBY_METHOD_FUNC(sim_set_menu), 2);
  rb_define_module_function(module, "get_menu", RUBY_METHOD_FUNC(sim_get_menu), 1);
  rb_define_module_function(module, "set_window_style", RUBY_METHOD_FUNC(sim_set_window_style), 3);
  rb_define_module_function(module, "window_style", RUBY_METHOD_FUNC(sim_window_style), 2);
  rb_define_module_function(module, "class_name", RUBY_METHOD_FUNC(sim_class_name), 1);
  rb_define_module_function(module, "window_text", RUBY_METHOD_FUNC(sim_window_text), 1);
  rb_define_module_function(module, "parent", RUBY_METHOD_FUNC(sim_parent), 1);
  rb_define_module_function(module, "owner", RUBY_METHOD_FUNC(sim_owner), 1);
  rb_define_module_function(module, "enum_top_level", RUBY_METHOD_FUNC(sim_enum_top_level), 0);
  rb_define_module_function(module, "children", RUBY_METHOD_FUNC(sim_children), 1);
  rb_define_module_function(module, "direct_children", RUBY_METHOD_FUNC(sim_direct_children), 1);
  rb_define_module_function(module, "window_rect", RUBY_METHOD_FUNC(sim_window_rect), 1);
  rb_define_module_function(module, "client_rect", RUBY_METHOD_FUNC(sim_client_rect), 1);
  rb_define_module_function(module, "visible?", RUBY_METHOD_FUNC(sim_visible), 1);
  rb_define_module_function(module, "window?", RUBY_METHOD_FUNC(sim_is_window), 1);
  rb_define_module_function(module, "show_window", RUBY_METHOD_FUNC(sim_show_window), 2);
  rb_define_module_function(module, "move_window", RUBY_METHOD_FUNC(sim_move_window), 5);
}

}  // namespace host_sim
