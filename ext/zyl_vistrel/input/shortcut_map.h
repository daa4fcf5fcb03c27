// The host's keyboard shortcuts as menu commands, for replaying them while the main
// window has no menu bar.
#pragma once

#include <utility>
#include <vector>

#include "core/platform.h"

namespace zv {

struct ShortcutKey {
  uint8_t ctrl = 0, alt = 0, shift = 0;
  uint32_t vk = 0;  // below 256; 0 when no key was recognised

  bool operator<(const ShortcutKey& other) const {
    if (ctrl != other.ctrl) return ctrl < other.ctrl;
    if (alt != other.alt) return alt < other.alt;
    if (shift != other.shift) return shift < other.shift;
    return vk < other.vk;
  }
};

using ShortcutEntry = std::pair<ShortcutKey, uint64_t>;  // a key and its command
using ShortcutEntries = std::vector<ShortcutEntry>;       // in key order, one entry a key

// Rebuilds the map from Sketchup.get_shortcuts and the menu bar found at start-up.
// Ruby errors of the host calls are reported on $stderr and leave the map empty.
void rebuild_shortcut_map();

// Whether some shortcut of the map uses the key, with whatever modifiers.
bool has_shortcut_key(uint32_t vk);

// The command of a key combination, or 0 when none is mapped.
uint64_t find_shortcut_command(const ShortcutKey& key);

// For inspection: the whole map.
ShortcutEntries shortcut_map();

}  // namespace zv
