#include "input/shortcut_map.h"

#include <bitset>
#include <cstddef>
#include <cwchar>
#include <emmintrin.h>
#include <memory>
#include <memory_resource>
#include <vector>

#include "core/byte_search.h"
#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/protected_call.h"
#include "core/text.h"
#include "host/host_state.h"
#include "input/key_names.h"
#include "input/text_index.h"

namespace zv {
namespace {

// The map: a slot for every key code (all below 256) with every set of modifiers, in the
// order of ShortcutKey's <, holding its command when its bit of `mapped` is set.
uint64_t commands[8 * kKeyCodeCount];
std::bitset<8 * kKeyCodeCount> mapped;
// The keys that some shortcut of the map uses.
std::bitset<kKeyCodeCount> shortcut_keys;

size_t slot_of(const ShortcutKey& key) {
  return ((key.ctrl ? 4u : 0u) | (key.alt ? 2u : 0u) | (key.shift ? 1u : 0u)) * kKeyCodeCount + key.vk;
}

// Maps the key to the command; a later call for the same key wins.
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

const int kMenuTextUnits = 256;
// A menu text as UTF-8, with room for seven bytes more (TextIndex::find_with_room).
const int kMenuTextBytes = kMenuTextUnits * 3 + 8;
// Where a rebuild's memory starts: a host's texts, paths and tokens fit in it (some 70 KB
// for 500 shortcuts; a larger host's rebuild takes more from the heap). The block is kept
// from one rebuild to the next: one of this size taken from the heap and given back each
// time is mapped and unmapped by the system, a system call and fresh pages per rebuild.
const size_t kPoolStart = 256 * 1024;
alignas(std::max_align_t) char kept_pool[kPoolStart];
bool kept_pool_taken = false;

// The memory a rebuild's pool starts with: the kept block, or, for a rebuild that Ruby
// code started while another was under way, a block of its own from the heap.
class PoolStart {
 public:
  PoolStart() : kept_(!kept_pool_taken) {
    if (kept_) kept_pool_taken = true;
    else own_.reset(new char[kPoolStart]);
  }
  ~PoolStart() {
    if (kept_) kept_pool_taken = false;
  }
  PoolStart(const PoolStart&) = delete;
  PoolStart& operator=(const PoolStart&) = delete;

  void* memory() const { return kept_ ? kept_pool : own_.get(); }

 private:
  bool kept_;
  std::unique_ptr<char[]> own_;
};

// How a rebuild goes, in three steps, so that it does no more than it must:
// 1. (Ruby, protected) the dictionary and Sketchup.get_shortcuts; each shortcut's text is
//    read once as UTF-8 (where the String has it so, right in it), its key text split
//    into tokens and its path into the texts between its '/'s. Each distinct token is
//    kept once (a host's 500 shortcuts use some 40), and the paths make a tree of their
//    steps;
// 2. the menu is walked with one question to the window system per item, each item's
//    text looked up among the steps under its menu's, entering only submenus that some
//    path goes through;
// 3. (Ruby, protected) each distinct token of a shortcut whose path was found gets its
//    English form and its effect (a modifier, or a key) once; a plain Hash dictionary
//    answers all of them in one pass over its entries. Then every such shortcut is
//    stored, in list order, so that a later one for the same keys wins.
// Tokens, steps and the tables over them are copies in one memory pool, which the
// rebuild hands back all at once. Everything that owns memory lives in the frame of
// rebuild_shortcut_map, outside the protected calls, so a Ruby exception (which leaves
// by longjmp) leaks nothing.

// What a token does to a key.
struct TokenEffect {
  enum Kind { none, modifier_ctrl, modifier_alt, modifier_shift, key } kind;
  uint32_t vk;  // for `key`: the key's code, 0 for a name the key table lacks
};

// A step of some shortcut's path: the text between two '/'s under the step before it (a
// path's first step is under the menu bar). A path names the same item as the menu's
// own path of texts joined by '/' exactly when their steps are the same.
struct Step {
  uint64_t value = 0;     // where the menu has this path: a command id, or a submenu's
                          // handle (of two items with the same path, the later one)
  bool found = false;
  bool leads_on = false;  // some path goes on below it: a submenu worth entering
};

// A step's place among the steps, as TextIndex scopes it: the menu bar's is 0.
const uint32_t kMenuBar = 0;
uint32_t scope_below(uint32_t step) { return step + 1; }

struct Shortcut {
  uint32_t target;       // its path's last step, in Rebuild::steps
  uint32_t first_token;  // its tokens: Rebuild::token_list[first_token, end_token)
  uint32_t end_token;
};

struct Rebuild {
  PoolStart start;  // first: its memory outlives the pool
  std::pmr::monotonic_buffer_resource pool{start.memory(), kPoolStart};  // outlives the rest
  std::pmr::vector<Shortcut> list{&pool};        // in Sketchup.get_shortcuts' order
  std::pmr::vector<uint32_t> token_list{&pool};  // every shortcut's tokens, in order, as
                                                 // indices into `tokens`
  std::pmr::vector<std::string_view> tokens{&pool};  // the distinct tokens, UTF-8
  TextIndex token_index{&pool};
  std::pmr::vector<Step> steps{&pool};           // the paths' steps, by index
  TextIndex step_index{&pool};                   // a step's text under the step before it
  std::pmr::vector<TokenEffect> effects{&pool};  // by token, once worked out
  // By token: used by a shortcut whose path the menu has.
  std::pmr::vector<bool> needed = std::pmr::vector<bool>(&pool);
  WideText text;                                 // a text converted by the value rules
  VALUE dictionary;                              // on this frame's stack, seen by the collector
  // An Array, two places a token: the token as a String, made when some value of the
  // dictionary has its bytes (else nil), and the dictionary's first key for it.
  VALUE token_values;
  std::pmr::vector<bool> answered = std::pmr::vector<bool>(&pool);  // by token: its key found
  ID reverse;  // the dictionary's reverse lookup: key, or index on the oldest hosts
};

// Whether the value is a String whose bytes are its text's UTF-8: valid UTF-8, or ASCII
// in an encoding that reads it so. The usual encodings are known by their index, the
// scan's outcome by the flag the String keeps.
bool is_utf8_string(VALUE value) {
  static const int utf8 = rb_utf8_encindex(), us_ascii = rb_usascii_encindex(), binary = rb_ascii8bit_encindex();
  if (!RB_TYPE_P(value, T_STRING)) return false;
  int index = ENCODING_GET(value);
  bool is_utf8 = index == utf8;
  if (!is_utf8 && index != us_ascii && index != binary && !rb_enc_asciicompat(rb_enc_from_index(index))) {
    return false;
  }
  int range = ENC_CODERANGE(value);
  if (range == ENC_CODERANGE_UNKNOWN) range = rb_enc_str_coderange(value);
  return range == ENC_CODERANGE_7BIT || (is_utf8 && range == ENC_CODERANGE_VALID);
}

// A shortcut's text as UTF-8: read where the String keeps it when it can be
// (it is used up before any more Ruby code runs), else converted by the value rules into
// the pool.
std::string_view read_line(Rebuild& r, VALUE entry) {
  const char* bytes;
  size_t length;
  if (is_utf8_string(entry)) {
    bytes = RSTRING_PTR(entry);
    length = static_cast<size_t>(RSTRING_LEN(entry));
  } else {
    r.text.reset(from_ruby_string(entry));  // may raise: nothing of ours is alive
    size_t units = wcslen(r.text.get());
    char* kept = static_cast<char*>(r.pool.allocate(units * 3 + 1, 1));
    length = put_utf8_units(r.text.get(), units, kept);
    bytes = kept;
  }
  return std::string_view(bytes, length);
}

// The path's last step, with every step on the way made when it is new. A NUL ends the
// path.
uint32_t want_path(Rebuild& r, std::string_view path) {
  uint32_t scope = kMenuBar;
  size_t start = 0;
  for (;;) {
    size_t i = find_either(path, start, '/', '\0');
    bool end = i == path.size() || path[i] == '\0';
    uint32_t next = static_cast<uint32_t>(r.steps.size());
    uint32_t step = r.step_index.insert(scope, path.substr(start, i - start), next).index;
    if (step == next) r.steps.emplace_back();
    if (end) return step;
    r.steps[step].leads_on = true;
    scope = scope_below(step);
    start = i + 1;
  }
}

// Keeps the token once; its index.
uint32_t note_token(Rebuild& r, std::string_view token) {
  uint32_t next = static_cast<uint32_t>(r.tokens.size());
  TextIndex::Entry entry = r.token_index.insert(0, token, next);
  if (entry.index == next) r.tokens.push_back(entry.text);
  return entry.index;
}

// Splits a key text at '+': a '+' at the last position stays in the last token
// ("Ctrl++" gives "Ctrl" and "+", "Ctrl+" gives "Ctrl+"). Empty tokens mean nothing.
void split_key_text(Rebuild& r, std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    size_t plus = find_either(text, start, '+', '+');
    size_t end = plus + 1 >= text.size() ? text.size() : plus;
    if (end > start) r.token_list.push_back(note_token(r, text.substr(start, end - start)));
    start = end + 1;
  }
}

// Step 1.
VALUE read_shortcut_texts(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  r.dictionary = host_string_table();
  VALUE list = rb_Array(rb_funcall(host_api.sketchup_module, rb_intern("get_shortcuts"), 0));
  size_t count = static_cast<size_t>(RARRAY_LEN(list));
  r.list.reserve(count);
  r.steps.reserve(2 * count);  // a path has a step or two of its own: no copying as it grows
  r.step_index.reserve(count);
  r.token_list.reserve(count * 3);
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    std::string_view line = read_line(r, rb_ary_entry(list, i));
    // The key text ends at the first TAB; a NUL ends the whole text.
    size_t tab = find_either(line, 0, '\t', '\0');
    if (tab == line.size() || line[tab] == '\0') continue;
    uint32_t target = want_path(r, line.substr(tab + 1));
    uint32_t first = static_cast<uint32_t>(r.token_list.size());
    split_key_text(r, line.substr(0, tab));
    r.list.push_back({target, first, static_cast<uint32_t>(r.token_list.size())});
  }
  RB_GC_GUARD(list);
  return Qnil;
}

// One item of a menu, as a path sees it: its text without '&' and without anything from
// the first TAB on, and what it leads to.
struct MenuItem {
  std::wstring_view text;  // in the caller's buffer
  std::string_view bytes;  // the same as UTF-8, in the caller's other buffer
  uint64_t value;          // a command id, or the submenu's handle
  HMENU sub;               // null for a command
  bool has_slash;          // the text holds a '/'
};

// Asks the window system once for the item at `position`; false for an item no path
// names: a separator, one without text, one whose submenu is gone, one without a command.
bool read_menu_item(HMENU menu, int position, wchar_t (&buffer)[kMenuTextUnits],
                    char (&bytes)[kMenuTextBytes], MenuItem& item) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING | MIIM_ID | MIIM_SUBMENU;
  info.dwTypeData = buffer;
  info.cch = kMenuTextUnits;
  buffer[0] = L'\0';
  if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) || info.cch == 0) return false;
  item.sub = info.hSubMenu;
  item.value = info.wID;
  if (item.sub != nullptr) {
    if (IsMenu(item.sub) != 1) return false;
    item.value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.sub));
  } else if (info.wID == 0xFFFFFFFF) {
    return false;
  }
  // The text was cut to the buffer, whatever length the call reports; '&'s go in place,
  // and ASCII (the usual case) is its own UTF-8.
  UINT units = info.cch < kMenuTextUnits ? info.cch : kMenuTextUnits;
  UINT i = 0;
  // Eight units at a time (the last eight reaching past the text, inside the buffer)
  // while none of the text's is a NUL, a TAB, a '&', a '/' or beyond ASCII: they stay
  // where they are and are their own bytes, written eight at a time too.
  const __m128i nul = _mm_setzero_si128(), tab = _mm_set1_epi16(L'\t');
  const __m128i amp = _mm_set1_epi16(L'&'), solidus = _mm_set1_epi16(L'/');
  for (; i < units; i += 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer + i));
    __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, nul), _mm_cmpeq_epi16(v, tab)),
                                   _mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, solidus)));
    // Packing turns 0x80 to 0x7FFF into bytes of 0x80 and more; from 0x8000 on a unit
    // is negative. Two bits of a mask a unit, one of the packed bytes'.
    __m128i narrow = _mm_packus_epi16(v, v);
    unsigned in_text = units - i < 8 ? units - i : 8;
    unsigned units_mask = (1u << (2 * in_text)) - 1, bytes_mask = (1u << in_text) - 1;
    unsigned units_stop = _mm_movemask_epi8(special) | _mm_movemask_epi8(_mm_cmplt_epi16(v, nul));
    unsigned stop = (units_stop & units_mask) | (_mm_movemask_epi8(narrow) & bytes_mask);
    if (stop != 0) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + i), narrow);
  }
  if (i > units) i = units;
  UINT kept = i;
  unsigned above_ascii = 0;
  bool slash = false;
  for (; i < units; ++i) {
    wchar_t unit = buffer[i];
    if (unit == L'\0' || unit == L'\t') break;
    buffer[kept] = unit;
    bytes[kept] = static_cast<char>(unit);
    above_ascii |= static_cast<unsigned>(unit) & ~0x7Fu;
    slash |= unit == L'/';
    kept += unit != L'&';
  }
  item.text = std::wstring_view(buffer, kept);
  item.bytes = above_ascii == 0 ? std::string_view(bytes, kept)
                                : std::string_view(bytes, put_utf8_units(buffer, kept, bytes));
  item.has_slash = slash;
  return true;
}

// Walks the menu under the step whose scope is `scope`, noting where the wanted paths
// are and entering only submenus that some path goes through. An item's text may hold
// '/'s of its own: its steps are looked up one after another. Of two items with the
// same path the later one wins.
void walk_menu(Rebuild& r, HMENU menu, uint32_t scope) {
  int count = GetMenuItemCount(menu);
  // Read eight units at a time, past a text's end too.
  wchar_t buffer[kMenuTextUnits] = {};
  char bytes[kMenuTextBytes];
  for (int p = 0; p < count; ++p) {
    MenuItem item;
    if (!read_menu_item(menu, p, buffer, bytes, item)) continue;
    std::string_view text = item.bytes;
    uint32_t step;
    // Most texts hold no '/': one lookup, without a scan for it.
    if (!item.has_slash) {
      step = r.step_index.find_with_room(scope, text);
    } else {
      uint32_t under = scope;
      size_t start = 0;
      for (;;) {
        size_t i = find_either(text, start, '/', '/');
        bool end = i == text.size();
        step = r.step_index.find_with_room(under, text.substr(start, i - start));
        if (step == TextIndex::kNone || end) break;
        under = scope_below(step);
        start = i + 1;
      }
    }
    if (step == TextIndex::kNone) continue;
    Step& found = r.steps[step];
    found.value = item.value;
    found.found = true;
    if (item.sub != nullptr && found.leads_on) walk_menu(r, item.sub, scope_below(step));
  }
}

// Every path of the menu, as its texts joined by '/', in `path` (its prefix on entry,
// restored on return); the first texts go without a '/' when there is no prefix.
void collect_paths(HMENU menu, std::wstring& path, bool joined, MenuPathMap& all) {
  int count = GetMenuItemCount(menu);
  const size_t prefix_length = path.size();
  // Read eight units at a time, past a text's end too.
  wchar_t buffer[kMenuTextUnits] = {};
  char bytes[kMenuTextBytes];
  for (int p = 0; p < count; ++p) {
    MenuItem item;
    if (!read_menu_item(menu, p, buffer, bytes, item)) continue;
    path.resize(prefix_length);
    if (joined) path += L'/';
    path += item.text;
    all[path] = item.value;
    if (item.sub != nullptr) collect_paths(item.sub, path, true, all);
  }
  path.resize(prefix_length);
}

// Step 2: which shortcuts' paths the menu has, with their commands; which tokens those
// shortcuts need.
void find_paths(Rebuild& r, HMENU menu) {
  if (IsMenu(menu)) walk_menu(r, menu, kMenuBar);
  r.needed.assign(r.tokens.size(), false);
  for (const Shortcut& shortcut : r.list) {
    if (!r.steps[shortcut.target].found) continue;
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
  Rebuild* rebuild;
  // The tokens' lengths in bytes: an equal String has the same bytes, so a value of any
  // other length is passed over without being read further (most of a dictionary: the
  // tokens are key names, its values whole phrases).
  uint64_t short_lengths;  // bit n: a token of n bytes (n < 64)
  bool long_tokens;        // a token of 64 bytes or more
  bool own_equality;       // a value whose == may be its own: only the dictionary can answer
};

// A token's two places in Rebuild::token_values.
long string_place(size_t token) { return 2 * static_cast<long>(token); }
long key_place(size_t token) { return string_place(token) + 1; }

VALUE key_at(const Rebuild& r, size_t token) { return rb_ary_entry(r.token_values, key_place(token)); }

VALUE token_string(const Rebuild& r, size_t token) {
  std::string_view text = r.tokens[token];
  return rb_utf8_str_new(text.data(), static_cast<long>(text.size()));
}

void note_token_length(Answers& a, size_t n) {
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

// A String value of a token's length: the only token it can equal is the one with its
// bytes, and String#== says whether it does (it also weighs the two encodings). The
// first key so found is the token's.
__attribute__((noinline)) int answer_candidate(VALUE key, VALUE value, Answers& a) {
  Rebuild& r = *a.rebuild;
  std::string_view bytes(RSTRING_PTR(value), static_cast<size_t>(RSTRING_LEN(value)));
  uint32_t t = r.token_index.find(0, bytes);
  if (t == TextIndex::kNone || !r.needed[t] || r.answered[t]) return ST_CONTINUE;
  VALUE token = rb_ary_entry(r.token_values, string_place(t));
  if (NIL_P(token)) {
    token = token_string(r, t);
    rb_ary_store(r.token_values, string_place(t), token);
  }
  if (!RTEST(rb_str_equal(value, token))) return ST_CONTINUE;
  r.answered[t] = true;
  rb_ary_store(r.token_values, key_place(t), key);
  return ST_CONTINUE;
}

// A value that is no plain String: passed over when its == can never be true for a
// String, else the pass ends.
__attribute__((noinline)) int answer_other(VALUE value, Answers& a) {
  if (never_equals_a_string(value)) return ST_CONTINUE;
  a.own_equality = true;
  return ST_STOP;
}

// Called for each of the dictionary's entries: what most of them take (a String of
// another length than any token's) is a few loads, with nothing to save or restore.
int answer_tokens(VALUE key, VALUE value, VALUE data) {
  Answers& a = *reinterpret_cast<Answers*>(data);
  // A String exactly (an object whose class is String is one): one with a singleton
  // class may have an == of its own.
  if (!SPECIAL_CONST_P(value) && RBASIC(value)->klass == rb_cString) {
    return may_be_a_token(a, value) ? answer_candidate(key, value, a) : ST_CONTINUE;
  }
  return answer_other(value, a);
}

bool answers_in_one_pass(VALUE dictionary, ID reverse) {
  static const ID id_eq = rb_intern("==");
  return !SPECIAL_CONST_P(dictionary) && CLASS_OF(dictionary) == rb_cHash &&
         rb_method_basic_definition_p(rb_cHash, reverse) &&
         rb_method_basic_definition_p(rb_cString, id_eq);
}

// Answers every needed token in one pass over a plain dictionary; false when the
// dictionary has to be asked instead.
bool answer_in_one_pass(Rebuild& r) {
  Answers a = {&r, 0, false, false};
  long places = string_place(r.tokens.size());  // every token's two, up to the last
  r.token_values = rb_ary_new2(places);
  if (places > 0) rb_ary_store(r.token_values, places - 1, Qnil);  // nil up to there
  r.answered.assign(r.tokens.size(), false);
  for (size_t t = 0; t < r.tokens.size(); ++t) {
    if (r.needed[t]) note_token_length(a, r.tokens[t].size());
  }
  rb_hash_foreach(r.dictionary, ZV_HASH_FOREACH_FN(answer_tokens), reinterpret_cast<VALUE>(&a));
  return !a.own_equality;
}

// What a lower-case word does: a modifier word, or a key name.
TokenEffect effect_of_word(const wchar_t* name) {
  std::wstring_view word(name);
  if (word == L"ctrl") return {TokenEffect::modifier_ctrl, 0};
  if (word == L"alt") return {TokenEffect::modifier_alt, 0};
  if (word == L"shift") return {TokenEffect::modifier_shift, 0};
  return {TokenEffect::key, static_cast<uint32_t>(lookup_key_code(name))};
}

// What a short ASCII text (the usual English form, and the usual token) does, read in
// place: it is its own units. False for any other text.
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

// What a token's English form (or the token itself) does; nothing for a token that gave
// no text.
TokenEffect effect_of(Rebuild& r, VALUE english) {
  if (NIL_P(english)) return {TokenEffect::none, 0};
  TokenEffect effect;
  if (is_utf8_string(english) &&
      effect_of_ascii(std::string_view(RSTRING_PTR(english), static_cast<size_t>(RSTRING_LEN(english))), effect)) {
    return effect;
  }
  r.text.reset(from_ruby_string(english));  // may raise: nothing of ours is alive
  lower_case_ascii(r.text.get());
  return effect_of_word(r.text.get());
}

// What a token the dictionary has no key for does: its own text's.
TokenEffect effect_of_token(Rebuild& r, size_t token) {
  TokenEffect effect;
  if (effect_of_ascii(r.tokens[token], effect)) return effect;
  VALUE text = token_string(r, token);
  effect = effect_of(r, text);
  RB_GC_GUARD(text);
  return effect;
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

// Step 3.
VALUE resolve_tokens(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  r.reverse = reverse_lookup_uses_key(host_version) ? host_api.id_key : host_api.id_index;
  bool in_one_pass = answers_in_one_pass(r.dictionary, r.reverse) && answer_in_one_pass(r);
  if (in_one_pass) {
    // Each distinct token's effect, once.
    r.effects.resize(r.tokens.size());
    for (size_t t = 0; t < r.tokens.size(); ++t) {
      if (!r.needed[t]) continue;
      VALUE key = key_at(r, t);
      r.effects[t] = NIL_P(key) ? effect_of_token(r, t) : effect_of(r, key);
    }
  }
  for (const Shortcut& shortcut : r.list) {
    if (!r.steps[shortcut.target].found) continue;
    ShortcutKey key;
    for (size_t i = shortcut.first_token; i < shortcut.end_token; ++i) {
      size_t t = r.token_list[i];
      if (in_one_pass) {
        apply(r.effects[t], key);
      } else {
        // The dictionary's own answer, for every token as it comes.
        VALUE text = token_string(r, t);
        VALUE english = rb_funcall(r.dictionary, r.reverse, 1, text);
        apply(effect_of(r, NIL_P(english) ? text : english), key);
      }
    }
    store_shortcut(key, r.steps[shortcut.target].value);
  }
  return Qnil;
}

}  // namespace

void collect_menu_paths(HMENU menu, std::wstring_view prefix, MenuPathMap& paths) {
  std::wstring path(prefix);
  collect_paths(menu, path, !prefix.empty(), paths);
}

void rebuild_shortcut_map() {
  clear_shortcuts();
  Rebuild r;
  r.dictionary = Qnil;
  r.token_values = Qnil;
  r.reverse = 0;
  bool read = run_protected(read_shortcut_texts, reinterpret_cast<VALUE>(&r));
  if (read) {
    find_paths(r, host.menu_bar);
    if (!run_protected(resolve_tokens, reinterpret_cast<VALUE>(&r))) clear_shortcuts();
  }
  RB_GC_GUARD(r.dictionary);
  RB_GC_GUARD(r.token_values);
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
