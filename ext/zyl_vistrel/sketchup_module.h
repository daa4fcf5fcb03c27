// Zyl::Vistrel::Sketchup: observers and the commands on the host's own windows.
#pragma once

#include "core/platform.h"

namespace zv {

void define_sketchup_module(VALUE parent);

}  // namespace zv
