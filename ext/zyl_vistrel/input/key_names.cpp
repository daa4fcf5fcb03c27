/*
 * Translates between virtual-key codes and key names through three maps that build_key_name_table
 * fills from two constant tables. A code leads to one name, while several names may lead to one
 * code, so going from name to code and back can end at a different name: "esc" gives 0x1B, which
 * gives "escape". Until the maps are filled, lookups find nothing and answer null or 0. Names are
 * matched with exact case, which is why key_down? passes its argument through lower_case_ascii
 * first.
 */
#include "input/key_names.h"

namespace zv {
namespace {

struct KeyName {
  // Non-zero in every row, because lookup_key_code answers 0 for an unknown name.
  int code;
  // Free of A-Z in every row: key_down? folds its argument to lower case, so a name with a capital
  // could not be reached from it.
  const wchar_t* name;
};

// One name per code, in code order. A later row for the same code replaces the name
// of an earlier one (0x15 ends as "hangul", 0x19 as "hanji"), while every name of the
// table still leads to its code.
const KeyName kCodeTable[] = {
    {0x01, L"lbutton"}, {0x02, L"rbutton"}, {0x03, L"cancel"}, {0x04, L"mbutton"},
    {0x05, L"xbutton1"}, {0x06, L"xbutton2"},
    {0x08, L"backspace"}, {0x09, L"tab"},
    {0x0C, L"clear"}, {0x0D, L"return"},
    {0x10, L"shift"}, {0x11, L"control"}, {0x12, L"menu"}, {0x13, L"pause"},
    {0x14, L"capslock"},
    {0x15, L"kana"}, {0x15, L"handuel"}, {0x15, L"hangul"},
    {0x17, L"junja"}, {0x18, L"final"},
    {0x19, L"hanja"}, {0x19, L"hanji"},
    {0x1B, L"escape"}, {0x1C, L"convert"}, {0x1D, L"nonconvert"}, {0x1E, L"accept"},
    {0x1F, L"modechange"},
    {0x20, L"space"}, {0x21, L"pageup"}, {0x22, L"pagedown"}, {0x23, L"end"},
    {0x24, L"home"}, {0x25, L"left"}, {0x26, L"up"}, {0x27, L"right"}, {0x28, L"down"},
    {0x29, L"select"}, {0x2A, L"print"}, {0x2B, L"execute"}, {0x2C, L"snapshot"},
    {0x2D, L"insert"}, {0x2E, L"delete"}, {0x2F, L"help"},
    {0x30, L"0"}, {0x31, L"1"}, {0x32, L"2"}, {0x33, L"3"}, {0x34, L"4"}, {0x35, L"5"},
    {0x36, L"6"}, {0x37, L"7"}, {0x38, L"8"}, {0x39, L"9"},
    {0x41, L"a"}, {0x42, L"b"}, {0x43, L"c"}, {0x44, L"d"}, {0x45, L"e"}, {0x46, L"f"},
    {0x47, L"g"}, {0x48, L"h"}, {0x49, L"i"}, {0x4A, L"j"}, {0x4B, L"k"}, {0x4C, L"l"},
    {0x4D, L"m"}, {0x4E, L"n"}, {0x4F, L"o"}, {0x50, L"p"}, {0x51, L"q"}, {0x52, L"r"},
    {0x53, L"s"}, {0x54, L"t"}, {0x55, L"u"}, {0x56, L"v"}, {0x57, L"w"}, {0x58, L"x"},
    {0x59, L"y"}, {0x5A, L"z"},
    {0x5B, L"lwin"}, {0x5C, L"rwin"}, {0x5D, L"apps"},
    {0x5F, L"sleep"},
    {0x60, L"numpad0"}, {0x61, L"numpad1"}, {0x62, L"numpad2"}, {0x63, L"numpad3"},
    {0x64, L"numpad4"}, {0x65, L"numpad5"}, {0x66, L"numpad6"}, {0x67, L"numpad7"},
    {0x68, L"numpad8"}, {0x69, L"numpad9"},
    {0x6A, L"numpadmultiply"}, {0x6B, L"numpadplus"}, {0x6C, L"separator"},
    {0x6D, L"numpadminus"}, {0x6E, L"numpaddecimal"}, {0x6F, L"numpaddivide"},
    {0x70, L"f1"}, {0x71, L"f2"}, {0x72, L"f3"}, {0x73, L"f4"}, {0x74, L"f5"},
    {0x75, L"f6"}, {0x76, L"f7"}, {0x77, L"f8"}, {0x78, L"f9"}, {0x79, L"f10"},
    {0x7A, L"f11"}, {0x7B, L"f12"}, {0x7C, L"f13"}, {0x7D, L"f14"}, {0x7E, L"f15"},
    {0x7F, L"f16"}, {0x80, L"f17"}, {0x81, L"f18"}, {0x82, L"f19"}, {0x83, L"f20"},
    {0x84, L"f21"}, {0x85, L"f22"}, {0x86, L"f23"}, {0x87, L"f24"},
    {0x90, L"numlock"}, {0x91, L"scroll"},
    {0xA0, L"lshift"}, {0xA1, L"rshift"}, {0xA2, L"lcontrol"}, {0xA3, L"rcontrol"},
    {0xA4, L"lmenu"}, {0xA5, L"rmenu"},
    {0xA6, L"browserback"}, {0xA7, L"browserforward"}, {0xA8, L"browserrefresh"},
    {0xA9, L"browserstop"}, {0xAA, L"browsersearch"}, {0xAB, L"browserfavorites"},
    {0xAC, L"browserhome"},
    {0xAD, L"mute"}, {0xAE, L"volumedown"}, {0xAF, L"volumeup"},
    {0xB0, L"medianexttrack"}, {0xB1, L"mediaprevtrack"}, {0xB2, L"mediastop"},
    {0xB3, L"mediaplaypause"},
    {0xB4, L"launchmail"}, {0xB5, L"launchmediaselect"}, {0xB6, L"launchapp1"},
    {0xB7, L"launchapp2"},
    {0xBA, L"semicolon"}, {0xBB, L"equals"}, {0xBC, L"comma"}, {0xBD, L"minus"},
    {0xBE, L"period"}, {0xBF, L"slash"}, {0xC0, L"grave"},
    {0xDB, L"leftbracket"}, {0xDC, L"backslash"}, {0xDD, L"rightbracket"},
    {0xDE, L"quote"}, {0xDF, L"oem8"},
    {0xF6, L"attn"}, {0xF7, L"crsel"}, {0xF8, L"exsel"}, {0xF9, L"ereof"}, {0xFA, L"play"},
    {0xFB, L"zoom"},
    {0xFD, L"pa1"}, {0xFE, L"oemclear"},
};

// Further names a key is known by, grouped by code.
const KeyName kAliasTable[] = {
    {0x08, L"back"},
    {0x0D, L"enter"},
    {0x11, L"ctrl"},
    {0x12, L"alt"}, {0x12, L"option"},
    {0x13, L"break"},
    {0x14, L"capital"},
    {0x1B, L"esc"},
    {0x20, L"spacebar"}, {0x20, L" "},
    {0x21, L"prior"},
    {0x22, L"next"},
    {0x25, L"\x2190"}, {0x25, L"leftarrow"},
    {0x26, L"\x2191"}, {0x26, L"uparrow"},
    {0x27, L"\x2192"}, {0x27, L"rightarrow"},
    {0x28, L"\x2193"}, {0x28, L"downarrow"},
    {0x2C, L"printscreen"}, {0x2C, L"prtscn"}, {0x2C, L"sysrq"},
    {0x30, L")"}, {0x30, L"closeparenthese"}, {0x30, L"rightparenthese"},
    {0x31, L"!"}, {0x31, L"exclamation"}, {0x31, L"exclamationmark"},
    {0x32, L"@"}, {0x32, L"at"}, {0x32, L"atsign"},
    {0x33, L"#"}, {0x33, L"number"}, {0x33, L"numbersign"}, {0x33, L"hash"},
    {0x34, L"$"}, {0x34, L"dollar"}, {0x34, L"dollarsign"},
    {0x35, L"%"}, {0x35, L"percent"},
    {0x36, L"^"}, {0x36, L"caret"},
    {0x37, L"&"}, {0x37, L"ampersand"},
    {0x38, L"*"}, {0x38, L"asterisk"},
    {0x39, L"("}, {0x39, L"openparenthese"}, {0x39, L"leftparenthese"},
    {0x60, L"keypad0"},
    {0x61, L"keypad1"},
    {0x62, L"keypad2"},
    {0x63, L"keypad3"},
    {0x64, L"keypad4"},
    {0x65, L"keypad5"},
    {0x66, L"keypad6"},
    {0x67, L"keypad7"},
    {0x68, L"keypad8"},
    {0x69, L"keypad9"},
    {0x6A, L"keypadmultiply"}, {0x6A, L"keypad*"}, {0x6A, L"numpad*"},
    {0x6B, L"keypadplus"}, {0x6B, L"keypad+"}, {0x6B, L"numpad+"},
    {0x6D, L"keypadminus"}, {0x6D, L"keypad-"}, {0x6D, L"numpad-"},
    {0x6E, L"keypaddecimal"}, {0x6E, L"keypad."}, {0x6E, L"numpad."},
    {0x6F, L"keypaddivide"}, {0x6F, L"keypad/"}, {0x6F, L"numpad/"},
    {0x91, L"scrolllock"}, {0x91, L"scrlk"},
    {0xA2, L"lctrl"},
    {0xA3, L"rctrl"},
    {0xA4, L"lalt"}, {0xA4, L"loption"},
    {0xA5, L"ralt"}, {0xA5, L"roption"},
    {0xB0, L"medianext"},
    {0xB1, L"mediaprev"},
    {0xB3, L"mediatoggleplay"},
    {0xB4, L"mail"},
    {0xB5, L"mediaselect"},
    {0xB6, L"app1"},
    {0xB7, L"app2"},
    {0xBA, L"colon"}, {0xBA, L":"}, {0xBA, L";"},
    {0xBB, L"plus"}, {0xBB, L"+"}, {0xBB, L"="},
    {0xBC, L","}, {0xBC, L"<"},
    {0xBD, L"dash"}, {0xBD, L"underscore"}, {0xBD, L"_"}, {0xBD, L"-"},
    {0xBE, L"."}, {0xBE, L">"},
    {0xBF, L"question"}, {0xBF, L"questionmark"}, {0xBF, L"?"}, {0xBF, L"/"},
    {0xC0, L"tilde"}, {0xC0, L"~"}, {0xC0, L"`"},
    {0xDB, L"openbrace"}, {0xDB, L"leftbrace"}, {0xDB, L"openbracket"}, {0xDB, L"{"},
    {0xDB, L"["},
    {0xDC, L"verticalbar"}, {0xDC, L"backslash"}, {0xDC, L"|"}, {0xDC, L"\\"},
    {0xDD, L"closebrace"}, {0xDD, L"rightbrace"}, {0xDD, L"closebracket"}, {0xDD, L"}"},
    {0xDD, L"]"},
    {0xDE, L"quotation"}, {0xDE, L"quotationmark"}, {0xDE, L"apostrophe"}, {0xDE, L"'"},
    {0xDE, L"\""},
};

// Orders names code unit by code unit, unsigned; a prefix sorts first.
struct NameLess {
  // Compares characters rather than pointers. With the default ordering a map would compare
  // addresses, and a name in a caller's buffer would not find the equal literal from the tables.
  // Both arguments must be non-null and zero-terminated.
  bool operator()(const wchar_t* a, const wchar_t* b) const {
    for (;; ++a, ++b) {
      unsigned x = static_cast<uint16_t>(*a), y = static_cast<uint16_t>(*b);
      // The terminator takes part as 0, which puts "f1" before "f10": after two equal characters,
      // 0 is compared with 0x30.
      if (x != y) return x < y;
      // Both names ended together, so they are equal. A strict ordering must answer false here,
      // and returning keeps the loop from reading past the terminators.
      if (x == 0) return false;
    }
  }
};

// The three maps hold pointers to the tables' string literals, which live as long as the program,
// so a name from lookup_key_name stays valid and is not to be freed.
std::map<int, const wchar_t*> code_to_name;
std::map<const wchar_t*, int, NameLess> primary_names;
// Kept apart from primary_names so that a primary name is found before an equal alias; "backslash"
// is in both, with 0xDC each time.
std::map<const wchar_t*, int, NameLess> alias_names;

}  // namespace

void build_key_name_table() {
  for (const KeyName& k : kCodeTable) {
    // Assignment through [] overwrites, which is what lets a later row win; insert or emplace
    // would keep the first, and 0x15 would read "kana".
    code_to_name[k.code] = k.name;
    primary_names[k.name] = k.code;
  }
  for (const KeyName& k : kAliasTable) alias_names[k.name] = k.code;
}

KeyNameTableSizes key_name_table_sizes() {
  // Counts distinct keys, not rows: once filled, code_names is 3 less than primary_names, as 0x15
  // has three names and 0x19 two.
  return {code_to_name.size(), primary_names.size(), alias_names.size()};
}

const wchar_t* lookup_key_name(int code) {
  // A miss, such as 0x07, leaves the map as it is; [] would insert a null name and change the
  // count key_name_table_sizes gives.
  auto found = code_to_name.find(code);
  return found == code_to_name.end() ? nullptr : found->second;
}

int lookup_key_code(const wchar_t* name) {
  auto primary = primary_names.find(name);
  if (primary != primary_names.end()) return primary->second;
  // Reached only by names that are not primary: "ctrl" misses above and gives 0x11 here. A symbol
  // stands for its key whether or not it needs Shift, so "+" and "=" both give 0xBB.
  auto alias = alias_names.find(name);
  if (alias != alias_names.end()) return alias->second;
  return 0;
}

void lower_case_ascii(wchar_t* name) {
  for (; *name; ++name) {
    // Plain arithmetic on A-Z, independent of the locale: L'Q' becomes 0x51 - 0x41 + 0x61 = 0x71,
    // L'q'. The length does not change, so the caller's buffer needs no extra room.
    if (*name >= L'A' && *name <= L'Z') *name = static_cast<wchar_t>(*name - L'A' + L'a');
  }
}

}  // namespace zv
