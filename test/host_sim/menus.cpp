/*
 * Turns Ruby descriptions into real Win32 menus and reads menus back into the same form, so the
 * two can be compared. Both directions recurse into submenus: build_menu fills each one before
 * appending it to its parent, and menu_items follows the submenu handles it finds. Ruby holds a
 * menu only as a handle value, so a menu not attached to a window lasts until destroy_menu is
 * called on it.
 */
#include "host_sim.h"

#include "core/values.h"

namespace host_sim {

VALUE wide_string(VALUE text) {
  VALUE wide = rb_str_encode(StringValue(text), rb_str_new_cstr("UTF-16LE"), 0, Qnil);
  wide = rb_str_dup(wide);
  // The length is given because the terminator is itself zero bytes, two of them for one UTF-16
  // unit: "Hi" ends up as six bytes. The copy above keeps this from changing the caller's string.
  rb_str_cat(wide, "\0\0", 2);
  return wide;
}

// A menu description is an Array of items, each one of
//   :separator
//   [text, id]                    a command
//   [text, id, {checked:, grayed:, disabled:}]
//   [text, [items...]]            a submenu (its item id is the submenu's)
HMENU build_menu(VALUE description, bool popup) {
  Check_Type(description, T_ARRAY);
  HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
  for (long i = 0; i < RARRAY_LEN(description); ++i) {
    VALUE item = rb_ary_entry(description, i);
    if (SYMBOL_P(item)) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    Check_Type(item, T_ARRAY);
    VALUE text = wide_string(rb_ary_entry(item, 0));
    VALUE target = rb_ary_entry(item, 1);
    // Reading past the end of the array gives nil, so an item without options takes the plain
    // path.
    VALUE options = rb_ary_entry(item, 2);
    UINT flags = MF_STRING;
    if (!NIL_P(options)) {
      Check_Type(options, T_HASH);
      if (RTEST(rb_hash_aref(options, ID2SYM(rb_intern("checked"))))) flags |= MF_CHECKED;
      if (RTEST(rb_hash_aref(options, ID2SYM(rb_intern("grayed"))))) flags |= MF_GRAYED;
      if (RTEST(rb_hash_aref(options, ID2SYM(rb_intern("disabled"))))) flags |= MF_DISABLED;
    }
    if (RB_TYPE_P(target, T_ARRAY)) {
      // Once appended, the submenu belongs to this menu and is destroyed with it.
      HMENU sub = build_menu(target, true);
      AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), wide_ptr(text));
    } else {
      AppendMenuW(menu, flags, static_cast<UINT_PTR>(NUM2UINT(target)), wide_ptr(text));
    }
    RB_GC_GUARD(text);
  }
  return menu;
}

namespace {

VALUE rb_build_menu(VALUE, VALUE description) { return zv::from_handle(build_menu(description, false)); }
VALUE rb_build_popup_menu(VALUE, VALUE description) { return zv::from_handle(build_menu(description, true)); }

VALUE symbol(const char* name) { return ID2SYM(rb_intern(name)); }

// A menu read back through GetMenuItemInfoW, in the form build_menu takes, with each
// text whole however long it is.
VALUE menu_items(HMENU menu) {
  VALUE items = rb_ary_new();
  // An invalid handle gives -1, so the loop does not run and the result is an empty array.
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    // TRUE selects by position, which also reaches separators and submenus. With dwTypeData null,
    // the call reports the text's length in cch. A failed item becomes nil, so later ones keep
    // their index.
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) {
      rb_ary_push(items, Qnil);
      continue;
    }
    if (info.fType & MFT_SEPARATOR) {
      rb_ary_push(items, symbol("separator"));
      continue;
    }
    // The text: its length came with the first call; the second fills a buffer that
    // Ruby owns.
    VALUE buffer = rb_str_new(nullptr, static_cast<long>((info.cch + 1) * sizeof(wchar_t)));
    info.dwTypeData = reinterpret_cast<wchar_t*>(RSTRING_PTR(buffer));
    // Going in, cch is the room including the terminator; coming back, it is the length without
    // it. For "Open" that is 5, then 4.
    info.cch += 1;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    VALUE text = utf8_string(reinterpret_cast<const wchar_t*>(RSTRING_PTR(buffer)),
                             static_cast<int>(info.cch));
    RB_GC_GUARD(buffer);
    VALUE target = info.hSubMenu ? menu_items(info.hSubMenu) : rb_uint2inum(info.wID);
    VALUE item = rb_ary_new3(2, text, target);
    VALUE options = rb_hash_new();
    if (info.fState & MFS_CHECKED) rb_hash_aset(options, symbol("checked"), Qtrue);
    // MF_GRAYED and MF_DISABLED are separate bits, 1 and 2, while MFS_GRAYED and MFS_DISABLED are
    // both 3 and could not tell the two apart.
    if (info.fState & MF_GRAYED) rb_hash_aset(options, symbol("grayed"), Qtrue);
    if (info.fState & MF_DISABLED) rb_hash_aset(options, symbol("disabled"), Qtrue);
    if (RHASH_SIZE(options) > 0) rb_ary_push(item, options);
    rb_ary_push(items, item);
  }
  return items;
}

VALUE rb_menu_items(VALUE, VALUE menu) {
  return menu_items(static_cast<HMENU>(zv::to_raw_handle(menu)));
}

VALUE rb_destroy_menu(VALUE, VALUE menu) {
  // Submenus go with the menu, so their handles must not be used afterwards.
  return zv::from_bool(DestroyMenu(static_cast<HMENU>(zv::to_raw_handle(menu))) != 0);
}

}  // namespace

void define_menus(VALUE module) {
  rb_define_module_function(module, "build_menu", RUBY_METHOD_FUNC(rb_build_menu), 1);
  rb_define_module_function(module, "build_popup_menu", RUBY_METHOD_FUNC(rb_build_popup_menu), 1);
  rb_define_module_function(module, "destroy_menu", RUBY_METHOD_FUNC(rb_destroy_menu), 1);
  rb_define_module_function(module, "menu_items", RUBY_METHOD_FUNC(rb_menu_items), 1);
}

}  // namespace host_sim
