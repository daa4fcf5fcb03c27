#include "input/shortcut_map.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/text.h"
#include "core/protected_call.h"
#include "host/host_state.h"
#include "input/key_names.h"

namespace zv {
namespace {

std::map<ShortcutKey, uint64_t> shortcuts;

const int kMenuTextUnits = 256;

// What a rebuild works on. Everything that owns memory lives in the frame of
// rebuild_shortcut_map, outside the protected Ruby calls, so an exception leaks nothing.
struct Rebuild {
  const MenuPathMap* paths;
  WideText entry;  // the shortcut being read
  WideText word;   // the English form of the token being read
};

// Reads one token of a key text into the key.
void read_token(Rebuild& r, VALUE dictionary, const wchar_t* token, int length,
                ShortcutKey& key) {
  VALUE text = to_ruby_utf8(token, length);
  if (NIL_P(text)) return;  // an empty token means nothing
  ID reverse = reverse_lookup_uses_key(host_version) ? host_api.id_key : host_api.id_index;
  VALUE english = rb_funcall(dictionary, reverse, 1, text);
  if (NIL_P(english)) english = text;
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

// Splits at '+': a '+' at the last position stays in the last token ("Ctrl++" gives
// "Ctrl" and "+", "Ctrl+" gives "Ctrl+").
void read_key_text(Rebuild& r, VALUE dictionary, const wchar_t* text, int length,
                   ShortcutKey& key) {
  int start = 0;
  for (int j = 0; j < length; ++j) {
    bool last = j == length - 1;
    if (text[j] == L'+' || last) {
      int end = last ? j + 1 : j;
      read_token(r, dictionary, text + start, end - start, key);
      start = j + 1;
    }
  }
}

void read_entry(Rebuild& r, VALUE dictionary, VALUE element) {
  r.entry.reset(from_ruby_string(element));
  const wchar_t* text = r.entry.get();
  const wchar_t* tab = wcschr(text, L'\t');
  if (tab == nullptr) return;
  auto found = r.paths->find(std::wstring_view(tab + 1));
  if (found == r.paths->end()) return;
  ShortcutKey key;
  read_key_text(r, dictionary, text, static_cast<int>(tab - text), key);
  shortcuts[key] = found->second;
}

VALUE read_shortcuts(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  VALUE dictionary = host_string_table();
  VALUE list = rb_funcall(host_api.sketchup_module, rb_intern("get_shortcuts"), 0);
  list = rb_Array(list);
  for (long i = 0; i < RARRAY_LEN(list); ++i) read_entry(r, dictionary, rb_ary_entry(list, i));
  RB_GC_GUARD(dictionary);
  RB_GC_GUARD(list);
  return Qnil;
}

// A menu item's text without '&' and without anything from the first TAB on.
std::wstring item_text(const wchar_t* buffer, UINT units) {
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
    std::wstring path = item_text(buffer, info.cch < kMenuTextUnits ? info.cch : kMenuTextUnits);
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
  Rebuild r = {&paths, nullptr, nullptr};
  if (!run_protected(read_shortcuts, reinterpret_cast<VALUE>(&r))) shortcuts.clear();
}

uint64_t find_shortcut_command(const ShortcutKey& key) {
  auto found = shortcuts.find(key);
  return found == shortcuts.end() ? 0 : found->second;
}

const std::map<ShortcutKey, uint64_t>& shortcut_map() { return shortcuts; }

}  // namespace zv
