#include "utilities/cursor.h"

#include "core/values.h"
#include "host/viewport_rect.h"

namespace zv {
namespace {

// The mode that measures from the top-left corner of the viewport's client area; every
// other mode gives screen coordinates.
const int kViewportMode = 2;

// get_pos(mode = 1) -> [x, y], or nil when the system cannot tell the position. In
// viewport mode the numbers may be negative or exceed the viewport: they are not
// clipped.
VALUE cursor_get_pos(int argc, VALUE* argv, VALUE) {
  check_argument_count(argc, Error::expected_0_to_1_arguments);
  int mode = argc == 0 ? 1 : to_int32(argv[0]);
  POINT point = {};
  if (!GetCursorPos(&point)) return Qnil;
  long long x = point.x, y = point.y;
  if (mode == kViewportMode) {
    ScreenRect viewport = viewport_screen_rect();
    x -= viewport.left;
    y -= viewport.top;
  }
  return rb_assoc_new(from_int64(x), from_int64(y));
}

}  // namespace

void define_cursor_functions(VALUE cursor) {
  rb_define_module_function(cursor, "get_pos", RUBY_METHOD_FUNC(cursor_get_pos), -1);
}

}  // namespace zv
