// The shortcut map's table: a command for each key combination the last rebuild found.
#pragma once

#include <cstdint>

#include "input/shortcut_map.h"

namespace zv {

// Maps the key to the command, over whatever it held; a key code of 256 or more is
// no key and is not stored.
void store_shortcut(const ShortcutKey& key, uint64_t command);

// Empties the table.
void clear_shortcuts();

}  // namespace zv
