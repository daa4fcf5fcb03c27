// The names of the Windows virtual-key codes, and back.
#pragma once

#include "core/platform.h"

namespace zv {

// Every virtual-key code, with a name or not, is below this.
constexpr int kKeyCodeCount = 256;

// Fills the tables; run once at start-up before anything looks a key up. Running it
// again changes nothing.
void build_key_name_table();

struct KeyNameTableSizes {
  size_t code_names, primary_names, alias_names;
};
KeyNameTableSizes key_name_table_sizes();

// The lower-case name of a code, or null when it has none.
const wchar_t* lookup_key_name(int code);
// The code of a lower-case name or alias; 0 when it is neither. Case is not folded.
int lookup_key_code(const wchar_t* name);
// A-Z to a-z in place; every other character stays.
void lower_case_ascii(wchar_t* name);

}  // namespace zv
