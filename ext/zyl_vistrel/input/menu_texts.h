// A menu item as a menu path sees it, read with one question to the window system.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/platform.h"

namespace zv {

// The window system cuts an item's text to this many units, its NUL included.
const int kMenuTextUnits = 256;
// The same text as UTF-8 (three bytes a unit at most), with room for the eight bytes
// that read_path_item stores at a time past the text's end.
const int kMenuTextBytes = kMenuTextUnits * 3 + 8;

// An item's text without its '&'s and without anything from the first TAB (or NUL) on,
// and what it leads to.
struct PathItem {
  std::wstring_view text;  // in the caller's buffer
  std::string_view bytes;  // the same as UTF-8, in the caller's other buffer
  uint64_t value;          // a command id, or the submenu's handle
  HMENU sub;               // null for a command
  bool has_slash;          // the text holds a '/'
};

// Reads the item at `position`; false for an item no path names: a separator, one
// without text, one whose submenu is no longer a menu, one without a command. The
// buffer's units past the text are read as well: keep them initialised.
bool read_path_item(HMENU menu, int position, wchar_t (&buffer)[kMenuTextUnits],
                    char (&bytes)[kMenuTextBytes], PathItem& item);

}  // namespace zv
