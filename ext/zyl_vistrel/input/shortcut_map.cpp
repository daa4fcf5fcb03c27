#include "input/shortcut_map.h"

#include <bitset>

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/text.h"
#include "core/protected_call.h"
#include "host/host_state.h"
#include "input/key_names.h"

namespace zv {
namespace {

std::map<ShortcutKey, uint64_t> shortcuts;
// The keys (virtual-key codes, all below 256) that some shortcut of the map uses.
std::bitset<256> shortcut_keys;

const int kMenuTextUnits = 256;

// What a rebuild works on. Everything that owns memory lives in the frame of
// rebuild_shortcut_map, outside the protected Ruby calls, so an exception leaks nothing.
struct Rebuild {
  const MenuPathMap* paths;
  WideText entry;  // the shortcut being read
  WideText word;   // the English form of the token being read
  ID reverse;      // the dictionary's reverse lookup: key, or index on the oldest hosts
};

// How the tokens' English keys are found. Hash#key walks the whole Hash for each
// question, so asking it for every token costs tokens times entries. For a plain Hash
// whose reverse lookup is Hash's own, the distinct tokens are gathered first and one
// pass over the dictionary answers them all, with the same answers: the first key in
// insertion order whose value is an equal String; nil, never the default, when there
// is none. Any other dictionary is asked token by token, as it is.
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

// Splits a key text at '+': a '+' at the last position stays in the last token
// ("Ctrl++" gives "Ctrl" and "+", "Ctrl+" gives "Ctrl+"). Empty tokens mean nothing.
VALUE split_key_text(const wchar_t* text, int length) {
  VALUE tokens = rb_ary_new();
  int start = 0;
  for (int j = 0; j < length; ++j) {
    bool last = j == length - 1;
    if (text[j] == L'+' || last) {
      int end = last ? j + 1 : j;
      VALUE token = to_ruby_utf8(text + start, end - start);
      if (!NIL_P(token)) rb_ary_push(tokens, token);
      start = j + 1;
    }
  }
  return tokens;
}

// The entries whose menu path exists, as [command, [token, ...]], in list order.
VALUE read_entries(Rebuild& r, VALUE list) {
  VALUE entries = rb_ary_new();
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    r.entry.reset(from_ruby_string(rb_ary_entry(list, i)));
    const wchar_t* text = r.entry.get();
    const wchar_t* tab = wcschr(text, L'\t');
    if (tab == nullptr) continue;
    auto found = r.paths->find(std::wstring_view(tab + 1));
    if (found == r.paths->end()) continue;
    VALUE tokens = split_key_text(text, static_cast<int>(tab - text));
    rb_ary_push(entries, rb_assoc_new(rb_ull2inum(found->second), tokens));
  }
  return entries;
}

// Answers every distinct token of the entries in one pass over a plain dictionary; the
// wanted Hash stays nil when the dictionary has to be asked instead.
void answer_in_one_pass(Answers& a, VALUE dictionary, VALUE entries) {
  a.wanted = rb_hash_new();
  for (long i = 0; i < RARRAY_LEN(entries); ++i) {
    VALUE tokens = rb_ary_entry(rb_ary_entry(entries, i), 1);
    for (long t = 0; t < RARRAY_LEN(tokens); ++t) {
      VALUE token = rb_ary_entry(tokens, t);
      note_token_length(a, token);
      rb_hash_aset(a.wanted, token, a.unfound);
    }
  }
  rb_hash_foreach(dictionary, ZV_HASH_FOREACH_FN(answer_tokens), reinterpret_cast<VALUE>(&a));
}

// The English key of a token's text, or nil.
VALUE english_key(const Rebuild& r, const Answers& a, VALUE dictionary, VALUE text) {
  if (NIL_P(a.wanted)) return rb_funcall(dictionary, r.reverse, 1, text);
  VALUE key = rb_hash_lookup2(a.wanted, text, a.unfound);
  return key == a.unfound ? Qnil : key;
}

// Reads one token into the key: a modifier word, or a key name.
void read_token(Rebuild& r, VALUE english, ShortcutKey& key) {
  r.word.reset(from_ruby_string(english));
  lower_case_ascii(r.word.get());
  std::wstring_view word(r.word.get());
  if (word == L"ctrl") {
    key.ctrl = 1;
  } else if (word == L"alt") {
    key.alt = 1;
  } else if (word == L"shift") {
    key.shift = 1;
  } else {
    key.vk = static_cast<uint32_t>(lookup_key_code(r.word.get()));
  }
}

VALUE read_shortcuts(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  VALUE dictionary = host_string_table();
  VALUE list = rb_funcall(host_api.sketchup_module, rb_intern("get_shortcuts"), 0);
  list = rb_Array(list);
  r.reverse = reverse_lookup_uses_key(host_version) ? host_api.id_key : host_api.id_index;
  VALUE entries = read_entries(r, list);

  Answers a = {Qnil, rb_obj_alloc(rb_cObject), 0, false};
  if (answers_in_one_pass(dictionary, r.reverse)) answer_in_one_pass(a, dictionary, entries);
  for (long i = 0; i < RARRAY_LEN(entries); ++i) {
    VALUE entry = rb_ary_entry(entries, i);
    VALUE tokens = rb_ary_entry(entry, 1);
    ShortcutKey key;
    for (long t = 0; t < RARRAY_LEN(tokens); ++t) {
      VALUE text = rb_ary_entry(tokens, t);
      VALUE english = english_key(r, a, dictionary, text);
      read_token(r, NIL_P(english) ? text : english, key);
    }
    shortcuts[key] = NUM2ULL(rb_ary_entry(entry, 0));
  }
  RB_GC_GUARD(dictionary);
  RB_GC_GUARD(list);
  RB_GC_GUARD(entries);
  RB_GC_GUARD(a.wanted);
  RB_GC_GUARD(a.unfound);
  return Qnil;
}

// A menu item's text without '&' and without anything from the first TAB on.
std::wstring bare_item_text(const wchar_t* buffer, UINT units) {
  std::wstring text;
  for (UINT i = 0; i < units && buffer[i] != L'\0' && buffer[i] != L'\t'; ++i) {
    if (buffer[i] != L'&') text += buffer[i];
  }
  return text;
}

}  // namespace

void collect_menu_paths(HMENU menu, std::wstring_view prefix, MenuPathMap& paths) {
  int count = GetMenuItemCount(menu);
  for (int p = 0; p < count; ++p) {
    wchar_t buffer[kMenuTextUnits] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.dwTypeData = buffer;
    info.cch = kMenuTextUnits;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(p), TRUE, &info) || info.cch == 0) continue;
    // The text was cut to the buffer, whatever length the call reports.
    std::wstring path =
        bare_item_text(buffer, info.cch < kMenuTextUnits ? info.cch : kMenuTextUnits);
    if (!prefix.empty()) path = std::wstring(prefix) + L"/" + path;
    UINT id = GetMenuItemID(menu, p);
    if (id == 0xFFFFFFFF) {
      HMENU sub = GetSubMenu(menu, p);
      if (IsMenu(sub) == 1) {
        paths[path] = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(sub));
        collect_menu_paths(sub, path, paths);
      }
    } else {
      paths[path] = id;
    }
  }
}

void rebuild_shortcut_map() {
  shortcuts.clear();
  MenuPathMap paths;
  if (IsMenu(host.menu_bar)) collect_menu_paths(host.menu_bar, std::wstring_view(), paths);
  Rebuild r = {&paths, nullptr, nullptr, 0};
  if (!run_protected(read_shortcuts, reinterpret_cast<VALUE>(&r))) shortcuts.clear();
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
