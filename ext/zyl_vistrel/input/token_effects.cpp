#include "input/token_effects.h"

#include "core/text.h"
#include "input/key_names.h"
#include "input/shortcut_rebuild.h"

namespace zv {
namespace {

// What a lower-case word does: a modifier word, or a key name.
TokenEffect effect_of_word(const wchar_t* name) {
  std::wstring_view word(name);
  if (word == L"ctrl") return {TokenEffect::modifier_ctrl, 0};
  if (word == L"alt") return {TokenEffect::modifier_alt, 0};
  if (word == L"shift") return {TokenEffect::modifier_shift, 0};
  return {TokenEffect::key, static_cast<uint32_t>(lookup_key_code(name))};
}

}  // namespace

bool effect_of_ascii(std::string_view bytes, TokenEffect& effect) {
  const size_t kShort = 32;
  if (bytes.size() >= kShort) return false;
  wchar_t name[kShort];
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte >= 0x80) return false;
    name[i] = byte;
  }
  name[bytes.size()] = L'\0';
  lower_case_ascii(name);
  effect = effect_of_word(name);
  return true;
}

TokenEffect effect_of_value(VALUE english, WideText& converted) {
  if (NIL_P(english)) return {TokenEffect::none, 0};
  TokenEffect effect;
  if (is_utf8_string(english) &&
      effect_of_ascii(std::string_view(RSTRING_PTR(english), static_cast<size_t>(RSTRING_LEN(english))), effect)) {
    return effect;
  }
  converted.reset(from_ruby_string(english));  // may raise: nothing of the caller's is alive
  lower_case_ascii(converted.get());
  return effect_of_word(converted.get());
}

void apply(const TokenEffect& effect, ShortcutKey& key) {
  switch (effect.kind) {
    case TokenEffect::modifier_ctrl: key.ctrl = 1; break;
    case TokenEffect::modifier_alt: key.alt = 1; break;
    case TokenEffect::modifier_shift: key.shift = 1; break;
    case TokenEffect::key: key.vk = effect.vk; break;
    case TokenEffect::none: break;
  }
}

}  // namespace zv
