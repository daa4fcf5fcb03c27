#include "host_sim.h"

namespace host_sim {

namespace {

bool option(VALUE options, const char* name) {
  return !NIL_P(options) && RTEST(rb_hash_aref(options, ID2SYM(rb_intern(name))));
}

// One small monochrome bitmap for every bitmap item; menus never own their bitmaps.
HBITMAP item_bitmap() {
  static HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
  return bitmap;
}

// Items that AppendMenuW cannot make: no text, owner-drawn, or showing a bitmap.
void append_special_item(HMENU menu, VALUE text, UINT id, UINT state, bool owner_draw,
                         bool bitmap) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
  info.fType = owner_draw ? MFT_OWNERDRAW : MFT_STRING;
  info.fState = state;
  info.wID = id;
  if (!NIL_P(text)) {
    info.fMask |= MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(wide_ptr(text));
  }
  if (bitmap) {
    info.fMask |= MIIM_BITMAP;
    info.hbmpItem = item_bitmap();
  }
  InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
}

}  // namespace

// A menu description is an Array of items, each one of
//   :separator
//   [text, id]                    a command
//   [text, id, {checked:, grayed:, disabled:, owner_draw:, bitmap:}]
//   [text, [items...]]            a submenu (its item id is the submenu's)
// A command's text may be nil (an item without text); owner_draw makes it owner-drawn,
// bitmap makes it show a bitmap (beside its text, if it has one).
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
    VALUE text_value = rb_ary_entry(item, 0);
    VALUE text = NIL_P(text_value) ? Qnil : wide_string(text_value);
    VALUE target = rb_ary_entry(item, 1);
    VALUE options = rb_ary_entry(item, 2);
    if (!NIL_P(options)) Check_Type(options, T_HASH);
    UINT flags = MF_STRING;
    if (option(options, "checked")) flags |= MF_CHECKED;
    if (option(options, "grayed")) flags |= MF_GRAYED;
    if (option(options, "disabled")) flags |= MF_DISABLED;
    bool owner_draw = option(options, "owner_draw"), bitmap = option(options, "bitmap");
    if (RB_TYPE_P(target, T_ARRAY)) {
      HMENU sub = build_menu(target, true);
      AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                  NIL_P(text) ? nullptr : wide_ptr(text));
    } else if (NIL_P(text) || owner_draw || bitmap) {
      append_special_item(menu, text, NUM2UINT(target), flags, owner_draw, bitmap);
    } else {
      AppendMenuW(menu, flags, static_cast<UINT_PTR>(NUM2UINT(target)), wide_ptr(text));
    }
    RB_GC_GUARD(text);
  }
  return menu;
}

namespace {

VALUE sim_build_menu(VALUE, VALUE description) { return from_handle(build_menu(description, false)); }
VALUE sim_build_popup_menu(VALUE, VALUE description) { return from_handle(build_menu(description, true)); }

VALUE symbol(const char* name) { return ID2SYM(rb_intern(name)); }

// A menu read back through GetMenuItemInfoW, in the form build_menu takes, with each
// text whole however long it is.
VALUE menu_items(HMENU menu) {
  VALUE items = rb_ary_new();
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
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
    info.cch += 1;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    VALUE text = utf8_string(reinterpret_cast<const wchar_t*>(RSTRING_PTR(buffer)),
                             static_cast<int>(info.cch));
    RB_GC_GUARD(buffer);
    VALUE target = info.hSubMenu ? menu_items(info.hSubMenu) : rb_uint2inum(info.wID);
    VALUE item = rb_ary_new3(2, text, target);
    VALUE options = rb_hash_new();
    if (info.fState & MFS_CHECKED) rb_hash_aset(options, symbol("checked"), Qtrue);
    if (info.fState & MF_GRAYED) rb_hash_aset(options, symbol("grayed"), Qtrue);
    if (info.fState & MF_DISABLED) rb_hash_aset(options, symbol("disabled"), Qtrue);
    if (RHASH_SIZE(options) > 0) rb_ary_push(item, options);
    rb_ary_push(items, item);
  }
  return items;
}

VALUE sim_menu_items(VALUE, VALUE menu) {
  return menu_items(menu_arg(menu));
}

VALUE sim_destroy_menu(VALUE, VALUE menu) {
  return from_bool(DestroyMenu(menu_arg(menu)) != 0);
}

// --- a popup menu open in its modal loop -------------------------------------------

// The one menu being tracked: what the block did inside the loop, and whether the
// safety timer had to end the loop.
struct Tracking {
  VALUE block;
  VALUE result;
  int state;
  bool ran;
  bool timed_out;
};
Tracking* tracking = nullptr;

const UINT kBlockDelay = 50;      // ms after the menu opened
const UINT kSafetyDelay = 1500;   // ms after which the simulator ends the menu itself

VALUE call_block(VALUE block) { return rb_funcall(block, rb_intern("call"), 0); }

void CALLBACK run_block(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (tracking == nullptr || tracking->ran) return;
  tracking->ran = true;
  tracking->result = rb_protect(call_block, tracking->block, &tracking->state);
}

void CALLBACK end_tracking(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (tracking == nullptr) return;
  tracking->timed_out = true;
  EndMenu();
}

// Opens `menu` as a popup of `owner` and runs the block from inside the menu's modal
// loop (from a thread timer, which the loop dispatches). Returns
// {result:, ran:, timed_out:, command:} once the loop has ended; an exception of the
// block is raised again after that.
VALUE sim_track_popup_menu(VALUE, VALUE menu, VALUE owner) {
  VALUE block = rb_block_proc();
  HMENU popup = menu_arg(menu);
  HWND window = window_arg(owner);
  Tracking state = {block, Qnil, 0, false, false};
  tracking = &state;
  UINT_PTR block_timer = SetTimer(nullptr, 0, kBlockDelay, run_block);
  UINT_PTR safety_timer = SetTimer(nullptr, 0, kSafetyDelay, end_tracking);
  BOOL command = TrackPopupMenuEx(popup, TPM_RETURNCMD | TPM_NONOTIFY, 100, 100, window, nullptr);
  KillTimer(nullptr, block_timer);
  KillTimer(nullptr, safety_timer);
  tracking = nullptr;
  if (state.state) rb_jump_tag(state.state);
  VALUE result = rb_hash_new();
  rb_hash_aset(result, ID2SYM(rb_intern("result")), state.result);
  rb_hash_aset(result, ID2SYM(rb_intern("ran")), from_bool(state.ran));
  rb_hash_aset(result, ID2SYM(rb_intern("timed_out")), from_bool(state.timed_out));
  rb_hash_aset(result, ID2SYM(rb_intern("command")), INT2NUM(command));
  RB_GC_GUARD(block);
  return result;
}

}  // namespace

void define_menus(VALUE module) {
  rb_define_module_function(module, "build_menu", RUBY_METHOD_FUNC(sim_build_menu), 1);
  rb_define_module_function(module, "build_popup_menu", RUBY_METHOD_FUNC(sim_build_popup_menu), 1);
  rb_define_module_function(module, "destroy_menu", RUBY_METHOD_FUNC(sim_destroy_menu), 1);
  rb_define_module_function(module, "track_popup_menu", RUBY_METHOD_FUNC(sim_track_popup_menu), 2);
  rb_define_module_function(module, "menu_items", RUBY_METHOD_FUNC(sim_menu_items), 1);
}

}  // namespace host_sim
