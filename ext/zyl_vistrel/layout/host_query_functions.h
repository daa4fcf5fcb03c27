// The Ruby functions of the host queries that live outside host_queries.cpp, for its
// registration.
#pragma once

#include "core/platform.h"

namespace zv {

// The viewport's client area in screen coordinates (viewport_geometry.cpp).
VALUE sketchup_get_viewport_rect(VALUE self);
VALUE sketchup_get_viewport_origin(VALUE self);
VALUE sketchup_get_viewport_size(VALUE self);
VALUE sketchup_get_viewport_center(VALUE self);

// find_window_by_caption(caption, full_match = true, case_sensitive = true)
// (caption_search.cpp).
VALUE sketchup_find_window_by_caption(int argc, VALUE* argv, VALUE self);

}  // namespace zv
