#include "core/unloading.h"

namespace zv {

volatile bool library_unloading = false;

}  // namespace zv
