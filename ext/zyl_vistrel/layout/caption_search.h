// find_window_by_caption: the first top-level window of the host process, visible or
// not, whose caption matches a text.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines find_window_by_caption on the Sketchup module.
void define_caption_search_functions(VALUE sketchup_module);

}  // namespace zv
