// Step 1 of a rebuild: the shortcut texts read once, their key texts split into tokens
// and their paths into steps.
#include <cwchar>

#include "core/byte_search.h"
#include "core/host_api.h"
#include "input/shortcut_rebuild.h"

namespace zv {
namespace {

// A shortcut's text as UTF-8: read where the String keeps it when it can be (it is used
// up before any more Ruby code runs), else converted by the value rules into the pool.
std::string_view read_line(Rebuild& r, VALUE entry) {
  if (is_utf8_string(entry)) return std::string_view(RSTRING_PTR(entry), static_cast<size_t>(RSTRING_LEN(entry)));
  r.text.reset(from_ruby_string(entry));  // may raise: nothing of ours is alive
  size_t units = wcslen(r.text.get());
  char* kept = static_cast<char*>(r.pool.allocate(units * 3 + 1, 1));
  return std::string_view(kept, put_utf8_units(r.text.get(), units, kept));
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
uint32_t note_token(Rebuild& r, std::string_view text) {
  uint32_t next = static_cast<uint32_t>(r.tokens.size());
  TextIndex::Entry entry = r.token_index.insert(0, text, next);
  if (entry.index == next) {
    r.tokens.emplace_back();
    r.tokens.back().text = entry.text;
  }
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

}  // namespace

bool is_utf8_string(VALUE value) {
  // Valid UTF-8, or ASCII in an encoding that reads it so. The usual encodings are known
  // by their index, the scan's outcome by the flag the String keeps.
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

VALUE token_string(const Rebuild& r, size_t token) {
  std::string_view text = r.tokens[token].text;
  return rb_utf8_str_new(text.data(), static_cast<long>(text.size()));
}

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
    // The key text ends at the first TAB; a NUL ends the whole text, so a NUL before any
    // TAB leaves no path.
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

}  // namespace zv
