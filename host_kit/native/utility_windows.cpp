// Plain windows for the general window utilities: chosen styles and classes, a
// procedure that records what reached it and answers two test messages, and read-backs
// through Win32 of what the library's calls changed.
#include "host_sim.h"

#include <string>
#include <vector>

namespace host_sim {
namespace {

// Every test window class starts with its own solid brush of this colour.
const COLORREF kInitialBackground = RGB(0x12, 0x34, 0x56);
// Answered with the message's lParam and wParam, so a result shows what arrived.
const UINT kEchoLparam = WM_APP + 1;
const UINT kEchoWparam = WM_APP + 2;

LRESULT CALLBACK utility_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  message_log(window).push_back({msg, wparam, lparam});
  switch (msg) {
    case kEchoLparam:
      return lparam;
    case kEchoWparam:
      return static_cast<LRESULT>(wparam);
    case WM_NCDESTROY:
      forget_window(window);  // its log goes with it, not only the messages in it
      break;
  }
  return DefWindowProcW(window, msg, wparam, lparam);
}

void ensure_utility_class(const wchar_t* class_name) {
  static HBRUSH background = CreateSolidBrush(kInitialBackground);
  ensure_window_class(class_name, utility_window_proc, 0, background);
}

// create_test_window(class_name, style, ex_style, parent, x, y, width, height)
VALUE sim_create_test_window(int argc, VALUE* argv, VALUE) {
  rb_check_arity(argc, 8, 8);
  VALUE name = wide_string(argv[0]);
  DWORD style = static_cast<DWORD>(NUM2ULL(argv[1]));
  DWORD ex_style = static_cast<DWORD>(NUM2ULL(argv[2]));
  HWND parent = window_arg(argv[3]);
  int x = NUM2INT(argv[4]), y = NUM2INT(argv[5]);
  int width = NUM2INT(argv[6]), height = NUM2INT(argv[7]);
  ensure_utility_class(wide_ptr(name));
  HWND window = CreateWindowExW(ex_style, wide_ptr(name), L"", style, x, y, width, height, parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  RB_GC_GUARD(name);
  return from_handle(window);
}

VALUE sim_window_long_ptr(VALUE, VALUE window, VALUE index) {
  return rb_ll2inum(GetWindowLongPtrW(window_arg(window), NUM2INT(index)));
}

// The children of a window, top of the Z order first.
VALUE sim_z_order(VALUE, VALUE parent) {
  VALUE result = rb_ary_new();
  for (HWND w = GetWindow(window_arg(parent), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    rb_ary_push(result, from_handle(w));
  }
  return result;
}

BOOL CALLBACK collect_top_level(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Whether `upper` comes before `lower` among its siblings. Top-level windows are read
// from one snapshot of the desktop's list: the other test processes create and destroy
// windows all the time, and a walk with GW_HWNDNEXT ends early at one destroyed under it.
VALUE sim_is_above(VALUE, VALUE upper, VALUE lower) {
  HWND top = window_arg(upper);
  HWND target = window_arg(lower);
  if (GetAncestor(top, GA_PARENT) == GetDesktopWindow()) {
    std::vector<HWND> order;
    EnumWindows(collect_top_level, reinterpret_cast<LPARAM>(&order));
    bool seen_upper = false;
    for (HWND w : order) {
      if (w == top) seen_upper = true;
      else if (w == target) return seen_upper ? Qtrue : Qfalse;
    }
    return Qfalse;
  }
  for (HWND w = GetWindow(top, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == target) return Qtrue;
  }
  return Qfalse;
}

VALUE sim_active_window(VALUE) { return from_handle(GetActiveWindow()); }
VALUE sim_activate(VALUE, VALUE window) { return from_handle(SetActiveWindow(window_arg(window))); }
VALUE sim_bring_to_top(VALUE, VALUE window) {
  return from_bool(BringWindowToTop(window_arg(window)) != 0);
}
VALUE sim_focus_window(VALUE) { return from_handle(GetFocus()); }
VALUE sim_focus(VALUE, VALUE window) { return from_handle(SetFocus(window_arg(window))); }

VALUE sim_lock_window_update(VALUE, VALUE window) {
  return from_bool(LockWindowUpdate(window_arg(window)) != 0);
}

// [colour key, alpha, flags] as the window system keeps them; nil when it has none.
VALUE sim_layered_attributes(VALUE, VALUE window) {
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  if (!GetLayeredWindowAttributes(window_arg(window), &key, &alpha, &flags)) return Qnil;
  return rb_ary_new3(3, rb_uint2inum(key), INT2FIX(alpha), rb_uint2inum(flags));
}

VALUE sim_class_brush(VALUE, VALUE window) {
  return from_handle(
      reinterpret_cast<void*>(GetClassLongPtrW(window_arg(window), GCLP_HBRBACKGROUND)));
}

// A solid brush's colour; nil when the handle is no (longer a) brush.
VALUE sim_brush_color(VALUE, VALUE brush) {
  HGDIOBJ object = static_cast<HGDIOBJ>(handle_arg(brush));
  LOGBRUSH logbrush;
  if (GetObjectType(object) != OBJ_BRUSH) return Qnil;
  if (GetObjectW(object, sizeof logbrush, &logbrush) != sizeof logbrush) return Qnil;
  return rb_uint2inum(logbrush.lbColor);
}

// The colour of one client pixel as the window's device context reads it; nil where
// the display gives none.
VALUE sim_client_pixel(VALUE, VALUE window, VALUE x, VALUE y) {
  HWND w = window_arg(window);
  int px = NUM2INT(x), py = NUM2INT(y);
  HDC dc = GetDC(w);
  if (!dc) return Qnil;
  COLORREF pixel = GetPixel(dc, px, py);
  ReleaseDC(w, dc);
  return pixel == CLR_INVALID ? Qnil : rb_uint2inum(pixel);
}

}  // namespace

// Also used here: window?, visible?, show_window, window_rect, move_window and
// window_style (win32.cpp).
void define_utility_windows(VALUE module) {
  rb_define_const(module, "TEST_WINDOW_BACKGROUND", rb_uint2inum(kInitialBackground));
  rb_define_const(module, "WM_ECHO_LPARAM", rb_uint2inum(kEchoLparam));
  rb_define_const(module, "WM_ECHO_WPARAM", rb_uint2inum(kEchoWparam));
  rb_define_module_function(module, "create_test_window", RUBY_METHOD_FUNC(sim_create_test_window), -1);
  rb_define_module_function(module, "window_long_ptr", RUBY_METHOD_FUNC(sim_window_long_ptr), 2);
  rb_define_module_function(module, "z_order", RUBY_METHOD_FUNC(sim_z_order), 1);
  rb_define_module_function(module, "above?", RUBY_METHOD_FUNC(sim_is_above), 2);
  rb_define_module_function(module, "active_window", RUBY_METHOD_FUNC(sim_active_window), 0);
  rb_define_module_function(module, "activate", RUBY_METHOD_FUNC(sim_activate), 1);
  rb_define_module_function(module, "bring_to_top", RUBY_METHOD_FUNC(sim_bring_to_top), 1);
  rb_define_module_function(module, "focus_window", RUBY_METHOD_FUNC(sim_focus_window), 0);
  rb_define_module_function(module, "focus", RUBY_METHOD_FUNC(sim_focus), 1);
  rb_define_module_function(module, "lock_window_update", RUBY_METHOD_FUNC(sim_lock_window_update), 1);
  rb_define_module_function(module, "layered_attributes", RUBY_METHOD_FUNC(sim_layered_attributes), 1);
  rb_define_module_function(module, "class_brush", RUBY_METHOD_FUNC(sim_class_brush), 1);
  rb_define_module_function(module, "brush_color", RUBY_METHOD_FUNC(sim_brush_color), 1);
  rb_define_module_function(module, "client_pixel", RUBY_METHOD_FUNC(sim_client_pixel), 3);
}

}  // namespace host_sim
