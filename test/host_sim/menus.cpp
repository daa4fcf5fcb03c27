#include "host_sim.h"

#include "core/values.h"

namespace host_sim {

VALUE wide_string(VALUE text) {
  VALUE wide = rb_str_encode(StringValue(text), rb_str_new_cstr("UTF-16LE"), 0, Qnil);
  wide = rb_str_dup(wide);
  rb_str_cat(wide, "\0\0", 2);
  return wide;
}

// A menu description is an Array of items, each one of
//   :separator
//   [text, id]                    a command
//   [text, id, {checked:, grayed:, disabled:}]
//   [text, [items...]]            a submenu (its item id is the submenu's)
HMENU build_menu(VALUE spec, bool popup) {
  Check_Type(spec, T_ARRAY);
  HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
  for (long i = 0; i < RARRAY_LEN(spec); ++i) {
    VALUE item = rb_ary_entry(spec, i);
    if (SYMBOL_P(item)) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    Check_Type(item, T_ARRAY);
    VALUE text = wide_string(rb_ary_entry(item, 0));
    VALUE target = rb_ary_entry(item, 1);
    VALUE options = rb_ary_entry(item, 2);
    UINT flags = MF_STRING;
    if (!NIL_P(options)) {
      Check_Type(options, T_HASH);
      if (RTEST(rb_hash_aref(options, ID2SYM(rb_intern("checked"))))) flags |= MF_CHECKED;
      if (RTEST(rb_hash_aref(options, ID2SYM(rb_intern("grayed"))))) flags |= MF_GRAYED;
      if (RTEST(rb_hash_aref(options, ID2SYM(rb_intern("disabled"))))) flags |= MF_DISABLED;
    }
    if (RB_TYPE_P(target, T_ARRAY)) {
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

VALUE rb_build_menu(VALUE, VALUE spec) { return zv::from_handle(build_menu(spec, false)); }
VALUE rb_build_popup_menu(VALUE, VALUE spec) { return zv::from_handle(build_menu(spec, true)); }

VALUE rb_destroy_menu(VALUE, VALUE menu) {
  return zv::from_bool(DestroyMenu(static_cast<HMENU>(zv::to_raw_handle(menu))) != 0);
}

}  // namespace

void define_menus(VALUE module) {
  rb_define_module_function(module, "build_menu", RUBY_METHOD_FUNC(rb_build_menu), 1);
  rb_define_module_function(module, "build_popup_menu", RUBY_METHOD_FUNC(rb_build_popup_menu), 1);
  rb_define_module_function(module, "destroy_menu", RUBY_METHOD_FUNC(rb_destroy_menu), 1);
}

}  // namespace host_sim
