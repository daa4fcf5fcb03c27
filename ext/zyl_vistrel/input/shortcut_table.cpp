#include "input/shortcut_table.h"

#include <bitset>
#include <cstddef>

#include "input/key_names.h"

namespace zv {
namespace {

// A slot for every key code (all below 256) with every set of modifiers, in the order of
// ShortcutKey's <: the modifiers (ctrl 4, alt 2, shift 1) times the key codes, plus the
// key code. A slot holds its command when its bit of `mapped` is set.
uint64_t commands[8 * kKeyCodeCount];
std::bitset<8 * kKeyCodeCount> mapped;
// The keys that some shortcut of the table uses, with whatever modifiers.
std::bitset<kKeyCodeCount> shortcut_keys;

size_t slot_of(const ShortcutKey& key) {
  return ((key.ctrl ? 4u : 0u) | (key.alt ? 2u : 0u) | (key.shift ? 1u : 0u)) * kKeyCodeCount + key.vk;
}

}  // namespace

void store_shortcut(const ShortcutKey& key, uint64_t command) {
  if (key.vk >= kKeyCodeCount) return;
  size_t slot = slot_of(key);
  commands[slot] = command;
  mapped.set(slot);
  shortcut_keys.set(key.vk);
}

void clear_shortcuts() {
  mapped.reset();
  shortcut_keys.reset();
}

bool has_shortcut_key(uint32_t vk) { return vk < kKeyCodeCount && shortcut_keys[vk]; }

uint64_t find_shortcut_command(const ShortcutKey& key) {
  if (key.vk >= kKeyCodeCount || !mapped[slot_of(key)]) return 0;
  return commands[slot_of(key)];
}

ShortcutEntries shortcut_map() {
  ShortcutEntries entries;
  for (size_t slot = 0; slot < mapped.size(); ++slot) {
    if (!mapped[slot]) continue;
    ShortcutKey key;
    size_t modifiers = slot / kKeyCodeCount;
    key.ctrl = (modifiers & 4) != 0;
    key.alt = (modifiers & 2) != 0;
    key.shift = (modifiers & 1) != 0;
    key.vk = static_cast<uint32_t>(slot % kKeyCodeCount);
    entries.push_back({key, commands[slot]});
  }
  return entries;
}

}  // namespace zv
