// Window functions on Z order, size and position.
#include "core/values.h"
#include "utilities/window_functions.h"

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

}  // namespace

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

}  // namespace zv
