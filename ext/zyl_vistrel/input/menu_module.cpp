#include "input/menu_module.h"

#include <algorithm>
#include <cwchar>

#include "core/values.h"

namespace zv {
namespace {

// An item addressed by zero-based position or by command identifier. Built before any
// Win32 work; the handle is read first, so that a bad handle is what gets reported
// even when the item argument is bad too.
struct MenuItem {
  HMENU menu;
  UINT item;
  BOOL by_position;
};

MenuItem item_arg(VALUE menu, VALUE item, BOOL by_position) {
  HMENU handle = to_menu_handle(menu);
  int index = to_int32(item);
  return {handle, static_cast<UINT>(index), by_position};
}

// Whether the item's content is a string: for bitmap, owner-drawn and separator items
// the system puts a value of that kind, not text, where the text would go.
bool is_string_item(const MENUITEMINFOW& info) {
  return (info.fType & (MFT_BITMAP | MFT_OWNERDRAW | MFT_SEPARATOR)) == 0;
}

// The item's text exactly as the menu holds it ("&" markers and tab-separated shortcut
// included), or nil when the item has none or does not exist. One query learns the
// length, a second copies the text into a buffer of that length plus the terminator.
VALUE item_text(const MenuItem& item) {
  MENUITEMINFOW info = {};  // type MFT_STRING, no buffer, cch 0: asks for the length
  info.cbSize = sizeof info;
  info.fMask = MIIM_TYPE;
  if (!GetMenuItemInfoW(item.menu, item.item, item.by_position, &info)) return Qnil;

  UINT capacity = info.cch + 1;
  VALUE holder = 0;  // Ruby's temporary buffer: nothing of ours to lose if a Ruby call raises
  wchar_t* buffer = ALLOCV_N(wchar_t, holder, capacity);
  wmemset(buffer, L'\0', capacity);
  info.cbSize = sizeof info;
  info.fMask = MIIM_TYPE;
  info.dwTypeData = buffer;
  info.cch = capacity;
  VALUE text = Qnil;
  // Only a string item had its text copied into the buffer, and never more than fits.
  if (GetMenuItemInfoW(item.menu, item.item, item.by_position, &info) == 1 &&
      is_string_item(info) && info.dwTypeData == buffer) {
    UINT count = std::min(info.cch, capacity - 1);
    text = to_ruby_utf8(buffer, static_cast<int>(count));
  }
  ALLOCV_END(holder);
  return text;
}

// Whether the item's state holds every bit of `mask`; false when there is no item.
bool item_state_has(const MenuItem& item, UINT mask) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STATE;
  if (!GetMenuItemInfoW(item.menu, item.item, item.by_position, &info)) return false;
  return (info.fState | mask) == info.fState;
}

// Every bit of MFS_GRAYED (0x3): grayed (0x1) and disabled (0x2) both.
const UINT kGrayedBits = MFS_GRAYED;

// Unlike the other functions, takes any number as a handle: nil is not one, 0 is no menu.
VALUE menu_is_valid(VALUE, VALUE menu) {
  HMENU handle = reinterpret_cast<HMENU>(static_cast<uintptr_t>(to_uint64(menu)));
  return from_exact_true(IsMenu(handle));
}

// Closes the menu open on this thread, if any.
VALUE menu_end(VALUE) {
  return from_exact_true(EndMenu());
}

// -1 for the null handle.
VALUE menu_get_item_count(VALUE, VALUE menu) {
  HMENU handle = to_menu_handle(menu);
  return from_int32(GetMenuItemCount(handle));
}

// -1 for an item that opens a submenu and for a position with no item.
VALUE menu_get_item_id(VALUE, VALUE menu, VALUE pos) {
  MenuItem item = item_arg(menu, pos, TRUE);
  return from_int32(static_cast<int>(GetMenuItemID(item.menu, static_cast<int>(item.item))));
}

// nil unless the item opens a submenu.
VALUE menu_get_sub_menu(VALUE, VALUE menu, VALUE pos) {
  MenuItem item = item_arg(menu, pos, TRUE);
  return from_handle(GetSubMenu(item.menu, static_cast<int>(item.item)));
}

VALUE menu_get_item_string_by_pos(VALUE, VALUE menu, VALUE pos) {
  return item_text(item_arg(menu, pos, TRUE));
}

VALUE menu_get_item_string_by_id(VALUE, VALUE menu, VALUE id) {
  return item_text(item_arg(menu, id, FALSE));
}

VALUE menu_is_item_checked_by_pos(VALUE, VALUE menu, VALUE pos) {
  return from_bool(item_state_has(item_arg(menu, pos, TRUE), MFS_CHECKED));
}

VALUE menu_is_item_checked_by_id(VALUE, VALUE menu, VALUE id) {
  return from_bool(item_state_has(item_arg(menu, id, FALSE), MFS_CHECKED));
}

VALUE menu_is_item_grayed_by_pos(VALUE, VALUE menu, VALUE pos) {
  return from_bool(item_state_has(item_arg(menu, pos, TRUE), kGrayedBits));
}

VALUE menu_is_item_grayed_by_id(VALUE, VALUE menu, VALUE id) {
  return from_bool(item_state_has(item_arg(menu, id, FALSE), kGrayedBits));
}

}  // namespace

void define_menu_functions(VALUE menu) {
  rb_define_module_function(menu, "is_valid?", RUBY_METHOD_FUNC(menu_is_valid), 1);
  rb_define_module_function(menu, "end", RUBY_METHOD_FUNC(menu_end), 0);
  rb_define_module_function(menu, "get_item_count", RUBY_METHOD_FUNC(menu_get_item_count), 1);
  rb_define_module_function(menu, "get_item_id", RUBY_METHOD_FUNC(menu_get_item_id), 2);
  rb_define_module_function(menu, "get_sub_menu", RUBY_METHOD_FUNC(menu_get_sub_menu), 2);
  rb_define_module_function(menu, "get_item_string_by_pos",
                            RUBY_METHOD_FUNC(menu_get_item_string_by_pos), 2);
  rb_define_module_function(menu, "get_item_string_by_id",
                            RUBY_METHOD_FUNC(menu_get_item_string_by_id), 2);
  rb_define_module_function(menu, "is_item_checked_by_pos?",
                            RUBY_METHOD_FUNC(menu_is_item_checked_by_pos), 2);
  rb_define_module_function(menu, "is_item_checked_by_id?",
                            RUBY_METHOD_FUNC(menu_is_item_checked_by_id), 2);
  rb_define_module_function(menu, "is_item_grayed_by_pos?",
                            RUBY_METHOD_FUNC(menu_is_item_grayed_by_pos), 2);
  rb_define_module_function(menu, "is_item_grayed_by_id?",
                            RUBY_METHOD_FUNC(menu_is_item_grayed_by_id), 2);
}

}  // namespace zv
