#include "utilities/window_colors.h"

#include <set>

#include "core/gdi_holders.h"
#include "core/host_api.h"
#include "core/values.h"

namespace zv {
namespace {

// The brushes this module made class backgrounds and that are still in place as far
// as it knows. A brush of its own that it replaces is deleted; any other brush (the
// host's, a system colour) belongs to someone else and is left alone.
std::set<HBRUSH> own_class_brushes;

uint8_t color_channel(VALUE color, ID channel) {
  return static_cast<uint8_t>(to_int32(rb_funcall(color, channel, 0)) & 0xFF);
}

// Any value the host's Sketchup::Color accepts (a Color, a name, an Array, an
// Integer, ...), read through the host's own class. The host raises for the rest.
COLORREF read_host_color(VALUE value) {
  static const ID id_new = rb_intern("new");
  VALUE color = RTEST(rb_obj_is_kind_of(value, host_api.color_class))
                    ? value
                    : rb_funcall(host_api.color_class, id_new, 1, value);
  uint8_t red = color_channel(color, host_api.id_red);
  uint8_t green = color_channel(color, host_api.id_green);
  uint8_t blue = color_channel(color, host_api.id_blue);
  RB_GC_GUARD(color);
  return RGB(red, green, blue);
}

// Makes a solid brush of `color` the background of the window's class and fills the
// client area with it. No Ruby calls from here on: the holders must see every exit.
void paint_class_background(HWND window, COLORREF color) {
  if (window == nullptr) return;  // no class to change, no client area to fill
  UniqueBrush brush(CreateSolidBrush(color));
  if (!brush.get()) return;

  // SetClassLongPtrW gives the brush it replaced, which may be null: only the error
  // code tells a failure (for example a window of another process) from that.
  SetLastError(ERROR_SUCCESS);
  HBRUSH replaced = reinterpret_cast<HBRUSH>(SetClassLongPtrW(
      window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush.get())));
  bool installed = replaced != nullptr || GetLastError() == ERROR_SUCCESS;

  RECT client;
  if (GetClientRect(window, &client)) {
    UniqueWindowDc dc(window);
    if (dc.get()) FillRect(dc.get(), &client, brush.get());
  }

  if (!installed) return;  // the brush was only lent to FillRect: the holder deletes it
  own_class_brushes.insert(brush.release());
  if (replaced != nullptr && own_class_brushes.erase(replaced) != 0) DeleteObject(replaced);
}

// set_background_color(handle, color[, extra]): the third argument is accepted and
// has no effect.
VALUE window_set_background_color(int argc, VALUE* argv, VALUE) {
  check_argument_count(argc, Error::expected_2_to_3_arguments);
  HWND window = to_window_handle(argv[0]);
  COLORREF color = read_host_color(argv[1]);
  paint_class_background(window, color);
  return Qnil;
}

}  // namespace

void define_window_color_functions(VALUE window) {
  rb_define_module_function(window, "set_background_color",
                            RUBY_METHOD_FUNC(window_set_background_color), -1);
}

}  // namespace zv
