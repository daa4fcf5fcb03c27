// The main frame's show state and placement, the monitors and the screen, as the
// window system reports them: maximised, minimised and normal frames are real windows,
// so tests read back what GetWindowPlacement and the monitor calls give.
#include "host_sim.h"

namespace host_sim {
namespace {

VALUE point_value(const POINT& p) { return rb_ary_new3(2, INT2NUM(p.x), INT2NUM(p.y)); }

VALUE rect_value(const RECT& r) {
  return rb_ary_new3(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
}

VALUE symbol(const char* name) { return ID2SYM(rb_intern(name)); }

// {length:, flags:, show_cmd:, min_position: [x, y], max_position: [x, y],
//  normal_rect: [left, top, right, bottom]}; nil when the call fails.
VALUE sim_placement(VALUE, VALUE window) {
  WINDOWPLACEMENT p = {};
  p.length = sizeof p;
  if (!GetWindowPlacement(window_arg(window), &p)) return Qnil;
  VALUE result = rb_hash_new();
  rb_hash_aset(result, symbol("length"), UINT2NUM(p.length));
  rb_hash_aset(result, symbol("flags"), UINT2NUM(p.flags));
  rb_hash_aset(result, symbol("show_cmd"), UINT2NUM(p.showCmd));
  rb_hash_aset(result, symbol("min_position"), point_value(p.ptMinPosition));
  rb_hash_aset(result, symbol("max_position"), point_value(p.ptMaxPosition));
  rb_hash_aset(result, symbol("normal_rect"), rect_value(p.rcNormalPosition));
  return result;
}

VALUE sim_iconic(VALUE, VALUE window) { return IsIconic(window_arg(window)) ? Qtrue : Qfalse; }
VALUE sim_zoomed(VALUE, VALUE window) { return IsZoomed(window_arg(window)) ? Qtrue : Qfalse; }

BOOL CALLBACK collect_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    VALUE entry = rb_hash_new();
    rb_hash_aset(entry, symbol("rect"), rect_value(info.rcMonitor));
    rb_hash_aset(entry, symbol("work"), rect_value(info.rcWork));
    rb_hash_aset(entry, symbol("primary"), (info.dwFlags & MONITORINFOF_PRIMARY) ? Qtrue : Qfalse);
    rb_ary_push(static_cast<VALUE>(list), entry);
  }
  return TRUE;
}

// Every monitor as {rect:, work:, primary:}, in EnumDisplayMonitors order.
VALUE sim_monitors(VALUE) {
  VALUE list = rb_ary_new();
  EnumDisplayMonitors(nullptr, nullptr, collect_monitor, static_cast<LPARAM>(list));
  return list;
}

// [SM_CXSCREEN, SM_CYSCREEN]: the primary screen.
VALUE sim_screen_size(VALUE) {
  return rb_ary_new3(2, INT2NUM(GetSystemMetrics(SM_CXSCREEN)),
                     INT2NUM(GetSystemMetrics(SM_CYSCREEN)));
}

// Fills the whole client area, children's parts included, with a colour (0xBBGGRR);
// client_pixel (utility_windows.cpp) reads it back.
VALUE sim_fill_client(VALUE, VALUE window, VALUE colour) {
  HWND target = window_arg(window);
  COLORREF value = to_uint32(colour);
  RECT r;
  if (!GetClientRect(target, &r)) return Qfalse;
  HDC dc = GetDCEx(target, nullptr, DCX_CACHE);
  HBRUSH brush = CreateSolidBrush(value);
  bool filled = dc && brush && FillRect(dc, &r, brush);
  if (brush) DeleteObject(brush);
  if (dc) ReleaseDC(target, dc);
  return filled ? Qtrue : Qfalse;
}

}  // namespace

void define_frame_placement(VALUE module) {
  rb_define_module_function(module, "placement", RUBY_METHOD_FUNC(sim_placement), 1);
  rb_define_module_function(module, "iconic?", RUBY_METHOD_FUNC(sim_iconic), 1);
  rb_define_module_function(module, "zoomed?", RUBY_METHOD_FUNC(sim_zoomed), 1);
  rb_define_module_function(module, "monitors", RUBY_METHOD_FUNC(sim_monitors), 0);
  rb_define_module_function(module, "screen_size", RUBY_METHOD_FUNC(sim_screen_size), 0);
  rb_define_module_function(module, "fill_client", RUBY_METHOD_FUNC(sim_fill_client), 2);
}

}  // namespace host_sim
