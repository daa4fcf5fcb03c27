// The cursor and client areas on the screen, as the window system gives them: the
// cursor is set and read back here (the null display driver keeps its position), and a
// client area's origin comes from ClientToScreen, independently of any frame arithmetic.
#include "host_sim.h"

namespace host_sim {
namespace {

VALUE point_value(const POINT& p) { return rb_assoc_new(INT2NUM(p.x), INT2NUM(p.y)); }

// set_cursor_pos(x, y) -> whether the system took it.
VALUE sim_set_cursor_pos(VALUE, VALUE x, VALUE y) {
  int px = to_int32(x), py = to_int32(y);
  return SetCursorPos(px, py) ? Qtrue : Qfalse;
}

// [x, y] on the screen; nil when the system cannot tell.
VALUE sim_cursor_pos(VALUE) {
  POINT p;
  return GetCursorPos(&p) ? point_value(p) : Qnil;
}

// The screen point of the top-left corner of a window's client area; nil when the
// handle names no window.
VALUE sim_client_origin(VALUE, VALUE window) {
  POINT p = {0, 0};
  return ClientToScreen(window_arg(window), &p) ? point_value(p) : Qnil;
}

}  // namespace

void define_screen_points(VALUE module) {
  rb_define_module_function(module, "set_cursor_pos", RUBY_METHOD_FUNC(sim_set_cursor_pos), 2);
  rb_define_module_function(module, "cursor_pos", RUBY_METHOD_FUNC(sim_cursor_pos), 0);
  rb_define_module_function(module, "client_origin", RUBY_METHOD_FUNC(sim_client_origin), 1);
}

}  // namespace host_sim
