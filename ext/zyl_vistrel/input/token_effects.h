// What a token of a key text does to the key combination, worked out from its English
// form: a modifier word ("ctrl", "alt", "shift", after lower-casing) or a key name.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/platform.h"
#include "core/text.h"
#include "input/shortcut_map.h"

namespace zv {

struct TokenEffect {
  enum Kind { none, modifier_ctrl, modifier_alt, modifier_shift, key } kind = none;
  uint32_t vk = 0;  // for `key`: the key's code, 0 for a name the key table lacks
};

// The effect of a short ASCII text (the usual English form, and the usual token), read
// in place; false, with `effect` untouched, for any other text.
bool effect_of_ascii(std::string_view bytes, TokenEffect& effect);

// The effect of a Ruby String (or a value the value rules turn into text); nothing for
// nil. May raise (a value that is no text): call it where nothing with a destructor is
// alive; `converted` holds the conversion's text, owned by the caller's record.
TokenEffect effect_of_value(VALUE english, WideText& converted);

void apply(const TokenEffect& effect, ShortcutKey& key);

}  // namespace zv
