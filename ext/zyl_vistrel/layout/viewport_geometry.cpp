#include "layout/viewport_geometry.h"

#include "core/values.h"
#include "host/viewport_rect.h"

namespace zv {
namespace {

VALUE pair(int first, int second) {
  return rb_assoc_new(from_int32(first), from_int32(second));
}

// [left, top, right, bottom]
VALUE sketchup_get_viewport_rect(VALUE) {
  ScreenRect r = viewport_screen_rect();
  return rb_ary_new3(4, from_int32(r.left), from_int32(r.top), from_int32(r.right),
                     from_int32(r.bottom));
}

// [left, top]
VALUE sketchup_get_viewport_origin(VALUE) {
  ScreenRect r = viewport_screen_rect();
  return pair(r.left, r.top);
}

// [width, height]
VALUE sketchup_get_viewport_size(VALUE) {
  ScreenRect r = viewport_screen_rect();
  return pair(r.right - r.left, r.bottom - r.top);
}

// Half the width and half the height, truncated toward zero: the centre relative to the
// client area itself, not to the screen.
VALUE sketchup_get_viewport_center(VALUE) {
  ScreenRect r = viewport_screen_rect();
  return pair((r.right - r.left) / 2, (r.bottom - r.top) / 2);
}

}  // namespace

void define_viewport_geometry_functions(VALUE sketchup) {
  rb_define_module_function(sketchup, "get_viewport_rect",
                            RUBY_METHOD_FUNC(sketchup_get_viewport_rect), 0);
  rb_define_module_function(sketchup, "get_viewport_origin",
                            RUBY_METHOD_FUNC(sketchup_get_viewport_origin), 0);
  rb_define_module_function(sketchup, "get_viewport_size",
                            RUBY_METHOD_FUNC(sketchup_get_viewport_size), 0);
  rb_define_module_function(sketchup, "get_viewport_center",
                            RUBY_METHOD_FUNC(sketchup_get_viewport_center), 0);
}

}  // namespace zv
