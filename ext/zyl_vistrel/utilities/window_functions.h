// The Ruby functions of the Window module that live outside window_module.cpp, for its
// registration. Each converts all of its Ruby arguments before any Win32 call.
#pragma once

#include "core/platform.h"

namespace zv {

// Z order and placement (window_placement.cpp).
VALUE window_set_pos(VALUE self, VALUE handle, VALUE insert_after, VALUE x, VALUE y, VALUE cx,
                     VALUE cy, VALUE flags);
VALUE window_get_size(VALUE self, VALUE handle);
VALUE window_set_size(int argc, VALUE* argv, VALUE self);
VALUE window_get_origin(VALUE self, VALUE handle);
VALUE window_set_origin(int argc, VALUE* argv, VALUE self);

// Layered attributes and the class background (window_colors.cpp).
VALUE window_set_layered_attributes(VALUE self, VALUE handle, VALUE color, VALUE alpha,
                                    VALUE flags);
VALUE window_set_background_color(int argc, VALUE* argv, VALUE self);

}  // namespace zv
