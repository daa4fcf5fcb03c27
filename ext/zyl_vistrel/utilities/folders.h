// Zyl::Vistrel.get_folder_path: the paths of Windows' special folders.
#pragma once

#include "core/platform.h"

namespace zv {

// Defines get_folder_path on `vistrel` (Zyl::Vistrel itself).
void define_folder_functions(VALUE vistrel);

}  // namespace zv
