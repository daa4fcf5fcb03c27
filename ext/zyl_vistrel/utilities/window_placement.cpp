#include "utilities/window_placement.h"

#include "core/values.h"

namespace zv {
namespace {

// set_size and set_origin always show the window and recompute its frame; without
// activation they also leave its Z order alone.
const UINT kPlaceFlags = SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
const UINT kKeepZOrderAndActivation = SWP_NOZORDER | SWP_NOACTIVATE;

// The arguments of set_size(handle, width, height[, activate]) and
// set_origin(handle, x, y[, activate]).
struct Placement {
  HWND window;
  int first;   // width or x
  int second;  // height or y
  UINT flags;  // kPlaceFlags, plus kKeepZOrderAndActivation without activation
};

Placement read_placement(int argc, VALUE* argv) {
  check_argument_count(argc, Error::expected_3_to_4_arguments);
  bool activate = argc < 4 || to_bool(argv[3]);
  Placement p;
  p.window = to_window_handle(argv[0]);
  p.first = to_int32(argv[1]);
  p.second = to_int32(argv[2]);
  p.flags = kPlaceFlags | (activate ? 0 : kKeepZOrderAndActivation);
  return p;
}

// The whole window rectangle in screen coordinates; false for the null handle, whose
// rectangle cannot be read.
bool read_window_rect(VALUE handle, RECT* rect) {
  HWND window = to_window_handle(handle);
  return window != nullptr && GetWindowRect(window, rect);
}

// [width, height] of the whole window, frame included; nil for the null handle.
VALUE window_get_size(VALUE, VALUE handle) {
  RECT r;
  if (!read_window_rect(handle, &r)) return Qnil;
  return rb_ary_new3(2, from_int32(r.right - r.left), from_int32(r.bottom - r.top));
}

// [left, top] in screen coordinates; nil for the null handle.
VALUE window_get_origin(VALUE, VALUE handle) {
  RECT r;
  if (!read_window_rect(handle, &r)) return Qnil;
  return rb_ary_new3(2, from_int32(r.left), from_int32(r.top));
}

VALUE window_set_size(int argc, VALUE* argv, VALUE) {
  Placement p = read_placement(argc, argv);
  return from_exact_true(
      SetWindowPos(p.window, HWND_TOP, 0, 0, p.first, p.second, p.flags | SWP_NOMOVE));
}

VALUE window_set_origin(int argc, VALUE* argv, VALUE) {
  Placement p = read_placement(argc, argv);
  return from_exact_true(
      SetWindowPos(p.window, HWND_TOP, p.first, p.second, 0, 0, p.flags | SWP_NOSIZE));
}

}  // namespace

void define_window_placement_functions(VALUE window) {
  rb_define_module_function(window, "get_size", RUBY_METHOD_FUNC(window_get_size), 1);
  rb_define_module_function(window, "set_size", RUBY_METHOD_FUNC(window_set_size), -1);
  rb_define_module_function(window, "get_origin", RUBY_METHOD_FUNC(window_get_origin), 1);
  rb_define_module_function(window, "set_origin", RUBY_METHOD_FUNC(window_set_origin), -1);
}

}  // namespace zv
