#include "input/shortcut_map.h"

#include <bitset>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/protected_call.h"
#include "core/text.h"
#include "host/host_state.h"
#include "input/key_names.h"

namespace zv {
namespace {

std::map<ShortcutKey, uint64_t> shortcuts;
// The keys (virtual-key codes, all below 256) that some shortcut of the map uses.
std::bitset<256> shortcut_keys;

const int kMenuTextUnits = 256;

// How a rebuild goes, in three steps, so that it does no more than it must:
// 1. (Ruby, protected) the dictionary and Sketchup.get_shortcuts; each shortcut's key
//    text is split into its tokens right in its text, and each distinct token is kept
//    once (a host's 500 shortcuts use some 40 distinct tokens);
// 2. the menu is walked with one path buffer, entering only submenus on the way to a
//    path some shortcut names, and only those paths are kept;
// 3. (Ruby, protected) each distinct token of a shortcut whose path was found gets its
//    English form and its effect (a modifier, or a key) once; a plain Hash dictionary
//    answers all of them in one pass over its entries. Then every such shortcut is
//    stored, in list order, so that a later one for the same keys wins.
// Everything that owns memory lives in the frame of rebuild_shortcut_map, outside the
// protected calls, so a Ruby exception (which leaves by longjmp) leaks nothing.

// What a token does to a key.
struct TokenEffect {
  enum Kind { none, modifier_ctrl, modifier_alt, modifier_shift, key } kind;
  uint32_t vk;  // for `key`: the key's code, 0 for a name the key table lacks
};

// A menu path some shortcut names, and what the menu has there (of two items with the
// same path, the later one).
struct PathTarget {
  uint64_t value = 0;  // a command id, or a submenu's handle
  bool found = false;
};
// The paths, and every beginning of one that ends at a '/': the submenus worth entering.
// Hashed: the walk asks once per menu item.
struct WantedPaths {
  std::unordered_map<std::wstring, PathTarget> targets;  // nodes stay put
  std::unordered_set<std::wstring> ways;
};

struct Shortcut {
  const PathTarget* target;  // its path's entry in Rebuild::wanted (map nodes stay put)
  size_t first_token;        // its tokens: Rebuild::token_list[first_token, end_token)
  size_t end_token;
};

struct Rebuild {
  std::vector<Shortcut> list;                 // in Sketchup.get_shortcuts' order
  std::vector<size_t> token_list;             // every shortcut's tokens, in order, as
                                              // indices into `tokens`
  std::vector<std::wstring> tokens;           // the distinct tokens
  std::unordered_map<std::wstring, size_t> token_index;
  WantedPaths wanted;                         // the paths the shortcuts name
  std::vector<TokenEffect> effects;           // by token, once worked out
  std::vector<bool> needed;                   // by token: used by a shortcut whose path
                                              // the menu has
  std::wstring line;                          // the shortcut text being read
  std::wstring part;                          // a token or a path of it, to look up
  WideText text;                              // a text converted by the value rules
  VALUE dictionary;                           // on this frame's stack, seen by the collector
  VALUE token_strings;                        // an Array: each needed token as a String
  ID reverse;  // the dictionary's reverse lookup: key, or index on the oldest hosts
};

// Keeps the token (its text's units from `start`, `length` of them) once; its index.
size_t note_token(Rebuild& r, const wchar_t* start, size_t length) {
  r.part.assign(start, length);
  auto found = r.token_index.find(r.part);
  if (found != r.token_index.end()) return found->second;
  r.tokens.push_back(r.part);
  r.token_index.emplace(r.part, r.tokens.size() - 1);
  return r.tokens.size() - 1;
}

// The path's entry among the wanted ones, made (with its ways in) when it is new.
const PathTarget* want_path(Rebuild& r, const wchar_t* start, size_t length) {
  r.part.assign(start, length);
  auto found = r.wanted.targets.find(r.part);
  if (found != r.wanted.targets.end()) return &found->second;
  const PathTarget* target = &r.wanted.targets.emplace(r.part, PathTarget()).first->second;
  for (size_t slash = r.part.find(L'/'); slash != std::wstring::npos; slash = r.part.find(L'/', slash + 1)) {
    r.wanted.ways.emplace(r.part, 0, slash + 1);
  }
  return target;
}

// Splits a key text at '+': a '+' at the last position stays in the last token
// ("Ctrl++" gives "Ctrl" and "+", "Ctrl+" gives "Ctrl+"). Empty tokens mean nothing.
void split_key_text(Rebuild& r, const wchar_t* text, size_t length) {
  size_t start = 0;
  for (size_t j = 0; j < length; ++j) {
    bool last = j == length - 1;
    if (text[j] == L'+' || last) {
      size_t end = last ? j + 1 : j;
      if (end > start) r.token_list.push_back(note_token(r, text + start, end - start));
      start = j + 1;
    }
  }
}

// A shortcut's text in `r.line`: ASCII (the usual case) is widened in place, anything
// else goes through the value rules.
void read_line(Rebuild& r, VALUE entry) {
  if (RB_TYPE_P(entry, T_STRING) && rb_enc_asciicompat(rb_enc_get(entry)) &&
      rb_enc_str_coderange(entry) == ENC_CODERANGE_7BIT) {
    const char* bytes = RSTRING_PTR(entry);
    r.line.assign(bytes, bytes + RSTRING_LEN(entry));
    // A NUL ends the text, as it ends a converted one.
    r.line.resize(wcslen(r.line.c_str()));
    return;
  }
  r.text.reset(from_ruby_string(entry));  // may raise: nothing of ours is alive
  r.line.assign(r.text.get());
}

// Step 1.
VALUE read_shortcut_texts(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  r.dictionary = host_string_table();
  VALUE list = rb_Array(rb_funcall(host_api.sketchup_module, rb_intern("get_shortcuts"), 0));
  r.list.reserve(static_cast<size_t>(RARRAY_LEN(list)));
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    read_line(r, rb_ary_entry(list, i));
    size_t tab = r.line.find(L'\t');
    if (tab == std::wstring::npos) continue;
    const PathTarget* target = want_path(r, r.line.data() + tab + 1, r.line.size() - tab - 1);
    size_t first = r.token_list.size();
    split_key_text(r, r.line.data(), tab);
    r.list.push_back({target, first, r.token_list.size()});
  }
  RB_GC_GUARD(list);
  return Qnil;
}

// A menu item's text without '&' and without anything from the first TAB on, added to
// the path.
void append_item_text(std::wstring& path, const wchar_t* buffer, UINT units) {
  for (UINT i = 0; i < units && buffer[i] != L'\0' && buffer[i] != L'\t'; ++i) {
    if (buffer[i] != L'&') path += buffer[i];
  }
}

// Walks the menu with `path` as the buffer of every item's path (its prefix on entry,
// restored on return). With `wanted`, only the wanted paths are noted and only submenus
// on the way to one are entered; with `all`, every path is kept. Of two items with the
// same path the later one wins.
void walk_menu(HMENU menu, std::wstring& path, WantedPaths* wanted, MenuPathMap* all) {
  int count = GetMenuItemCount(menu);
  const size_t prefix_length = path.size();
  wchar_t buffer[kMenuTextUnits];
  for (int p = 0; p < count; ++p) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.dwTypeData = buffer;
    info.cch = kMenuTextUnits;
    buffer[0] = L'\0';
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(p), TRUE, &info) || info.cch == 0) continue;
    path.resize(prefix_length);
    if (prefix_length != 0) path += L'/';
    // The text was cut to the buffer, whatever length the call reports.
    append_item_text(path, buffer, info.cch < kMenuTextUnits ? info.cch : kMenuTextUnits);
    UINT id = GetMenuItemID(menu, p);
    uint64_t value = id;
    HMENU sub = nullptr;
    if (id == 0xFFFFFFFF) {
      sub = GetSubMenu(menu, p);
      if (IsMenu(sub) != 1) continue;
      value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(sub));
    }
    if (all != nullptr) {
      (*all)[path] = value;
    } else {
      auto target = wanted->targets.find(path);
      if (target != wanted->targets.end()) target->second = {value, true};
    }
    if (sub == nullptr) continue;
    if (wanted != nullptr) {
      path += L'/';
      bool enter = wanted->ways.count(path) != 0;
      path.pop_back();
      if (!enter) continue;
    }
    walk_menu(sub, path, wanted, all);
  }
  path.resize(prefix_length);
}

// Step 2: which shortcuts' paths the menu has, with their commands; which tokens those
// shortcuts need.
void find_paths(Rebuild& r, HMENU menu) {
  if (IsMenu(menu)) {
    std::wstring path;
    path.reserve(kMenuTextUnits);
    walk_menu(menu, path, &r.wanted, nullptr);
  }
  r.needed.assign(r.tokens.size(), false);
  for (const Shortcut& shortcut : r.list) {
    if (!shortcut.target->found) continue;
    for (size_t i = shortcut.first_token; i < shortcut.end_token; ++i) r.needed[r.token_list[i]] = true;
  }
}

// How the tokens' English keys are found. Hash#key walks the whole Hash for each
// question, so asking it for every token costs tokens times entries. For a plain Hash
// whose reverse lookup is Hash's own, one pass over the dictionary answers every
// distinct token, with the same answers: the first key in insertion order whose value is
// an equal String; nil, never the default, when there is none. Any other dictionary is
// asked token by token, as it is.
struct Answers {
  VALUE wanted;     // token => its key, or `unfound`; nil: ask the dictionary itself
  VALUE unfound;    // a marker no dictionary holds
  // The tokens' lengths in bytes: an equal String has the same bytes, so a value of any
  // other length is passed over without being hashed (most of a dictionary: the tokens
  // are key names, its values whole phrases).
  uint64_t short_lengths;  // bit n: a token of n bytes (n < 64)
  bool long_tokens;        // a token of 64 bytes or more
};

void note_token_length(Answers& a, VALUE token) {
  long n = RSTRING_LEN(token);
  if (n < 64) a.short_lengths |= uint64_t{1} << n;
  else a.long_tokens = true;
}

bool may_be_a_token(const Answers& a, VALUE text) {
  long n = RSTRING_LEN(text);
  return n < 64 ? ((a.short_lengths >> n) & 1) != 0 : a.long_tokens;
}

// Values whose == can never be true for a String.
bool never_equals_a_string(VALUE value) {
  return SPECIAL_CONST_P(value) || RB_TYPE_P(value, T_FLOAT) || RB_TYPE_P(value, T_BIGNUM) ||
         RB_TYPE_P(value, T_SYMBOL);
}

int answer_tokens(VALUE key, VALUE value, VALUE data) {
  Answers& a = *reinterpret_cast<Answers*>(data);
  // A String exactly: one with a singleton class may have an == of its own.
  if (RB_TYPE_P(value, T_STRING) && RBASIC(value)->klass == rb_cString) {
    if (may_be_a_token(a, value) && rb_hash_lookup2(a.wanted, value, Qundef) == a.unfound) {
      rb_hash_aset(a.wanted, value, key);
    }
    return ST_CONTINUE;
  }
  if (never_equals_a_string(value)) return ST_CONTINUE;
  a.wanted = Qnil;  // a value with an == of its own: only the dictionary can answer
  return ST_STOP;
}

bool answers_in_one_pass(VALUE dictionary, ID reverse) {
  static const ID id_eq = rb_intern("==");
  return !SPECIAL_CONST_P(dictionary) && CLASS_OF(dictionary) == rb_cHash &&
         rb_method_basic_definition_p(rb_cHash, reverse) &&
         rb_method_basic_definition_p(rb_cString, id_eq);
}

// Answers every needed token in one pass over a plain dictionary; the wanted Hash stays
// nil when the dictionary has to be asked instead.
void answer_in_one_pass(Answers& a, const Rebuild& r) {
  a.wanted = rb_hash_new();
  for (long t = 0; t < RARRAY_LEN(r.token_strings); ++t) {
    VALUE token = rb_ary_entry(r.token_strings, t);
    if (NIL_P(token)) continue;
    note_token_length(a, token);
    rb_hash_aset(a.wanted, token, a.unfound);
  }
  rb_hash_foreach(r.dictionary, ZV_HASH_FOREACH_FN(answer_tokens), reinterpret_cast<VALUE>(&a));
}

// What a token's English form (or the token itself) does: a modifier word, or a key
// name; nothing for a token that gave no text.
TokenEffect effect_of(Rebuild& r, VALUE english) {
  if (NIL_P(english)) return {TokenEffect::none, 0};
  r.text.reset(from_ruby_string(english));  // may raise: nothing of ours is alive
  lower_case_ascii(r.text.get());
  std::wstring_view word(r.text.get());
  if (word == L"ctrl") return {TokenEffect::modifier_ctrl, 0};
  if (word == L"alt") return {TokenEffect::modifier_alt, 0};
  if (word == L"shift") return {TokenEffect::modifier_shift, 0};
  return {TokenEffect::key, static_cast<uint32_t>(lookup_key_code(r.text.get()))};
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

VALUE token_string(const Rebuild& r, size_t token) {
  const std::wstring& text = r.tokens[token];
  return to_ruby_utf8(text.data(), static_cast<int>(text.size()));
}

// Step 3.
VALUE resolve_tokens(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  r.reverse = reverse_lookup_uses_key(host_version) ? host_api.id_key : host_api.id_index;
  Answers a = {Qnil, Qnil, 0, false};
  if (answers_in_one_pass(r.dictionary, r.reverse)) {
    r.token_strings = rb_ary_new2(static_cast<long>(r.tokens.size()));
    for (size_t t = 0; t < r.tokens.size(); ++t) {
      rb_ary_push(r.token_strings, r.needed[t] ? token_string(r, t) : Qnil);
    }
    a.unfound = rb_obj_alloc(rb_cObject);
    answer_in_one_pass(a, r);
  }
  if (!NIL_P(a.wanted)) {
    // Each distinct token's effect, once.
    r.effects.resize(r.tokens.size());
    for (size_t t = 0; t < r.tokens.size(); ++t) {
      if (!r.needed[t]) continue;
      VALUE text = rb_ary_entry(r.token_strings, static_cast<long>(t));
      VALUE key = NIL_P(text) ? Qnil : rb_hash_lookup2(a.wanted, text, a.unfound);
      r.effects[t] = effect_of(r, key == a.unfound || NIL_P(key) ? text : key);
    }
  }
  for (const Shortcut& shortcut : r.list) {
    if (!shortcut.target->found) continue;
    ShortcutKey key;
    for (size_t i = shortcut.first_token; i < shortcut.end_token; ++i) {
      size_t t = r.token_list[i];
      if (NIL_P(a.wanted)) {
        // The dictionary's own answer, for every token as it comes.
        VALUE text = token_string(r, t);
        if (NIL_P(text)) continue;
        VALUE english = rb_funcall(r.dictionary, r.reverse, 1, text);
        apply(effect_of(r, NIL_P(english) ? text : english), key);
      } else {
        apply(r.effects[t], key);
      }
    }
    shortcuts[key] = shortcut.target->value;
  }
  RB_GC_GUARD(a.wanted);
  RB_GC_GUARD(a.unfound);
  return Qnil;
}

}  // namespace

void collect_menu_paths(HMENU menu, std::wstring_view prefix, MenuPathMap& paths) {
  std::wstring path(prefix);
  walk_menu(menu, path, nullptr, &paths);
}

void rebuild_shortcut_map() {
  shortcuts.clear();
  Rebuild r;
  r.dictionary = Qnil;
  r.token_strings = Qnil;
  r.reverse = 0;
  bool read = run_protected(read_shortcut_texts, reinterpret_cast<VALUE>(&r));
  if (read) {
    find_paths(r, host.menu_bar);
    if (!run_protected(resolve_tokens, reinterpret_cast<VALUE>(&r))) shortcuts.clear();
  }
  RB_GC_GUARD(r.dictionary);
  RB_GC_GUARD(r.token_strings);
  shortcut_keys.reset();
  for (const auto& entry : shortcuts) {
    if (entry.first.vk < shortcut_keys.size()) shortcut_keys.set(entry.first.vk);
  }
}

bool has_shortcut_key(uint32_t vk) { return vk < shortcut_keys.size() && shortcut_keys[vk]; }

uint64_t find_shortcut_command(const ShortcutKey& key) {
  auto found = shortcuts.find(key);
  return found == shortcuts.end() ? 0 : found->second;
}

const std::map<ShortcutKey, uint64_t>& shortcut_map() { return shortcuts; }

}  // namespace zv
