// The host's bars for the tests: window-position notices as the window system sends
// them, and the scene tabs read and changed through the tab control's own messages.
#include "host_sim.h"

#include <commctrl.h>

namespace host_sim {
namespace {

// send_window_pos_changed(window, flags) -> the LRESULT. A WM_WINDOWPOSCHANGED whose
// WINDOWPOS gives the window's place as it is (in its parent's client coordinates) and
// the given SWP_ flags, without moving, showing or hiding it.
VALUE sim_send_window_pos_changed(VALUE, VALUE window, VALUE flags) {
  HWND target = window_arg(window);
  UINT swp = to_uint32(flags);
  RECT r = {};
  GetWindowRect(target, &r);
  MapWindowPoints(nullptr, GetAncestor(target, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
  WINDOWPOS pos = {target, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, swp};
  return rb_ll2inum(SendMessageW(target, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos)));
}

// tab_rect(tabs, index) -> [left, top, right, bottom] in the tab control's client
// coordinates (TCM_GETITEMRECT); nil when it has no such tab.
VALUE sim_tab_rect(VALUE, VALUE tabs, VALUE index) {
  HWND window = window_arg(tabs);
  WPARAM tab = static_cast<WPARAM>(to_int32(index));
  RECT r = {};
  if (!SendMessageW(window, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&r))) return Qnil;
  return rb_ary_new3(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
}

// insert_tab_ansi(tabs, index, text) -> the index TCM_INSERTITEMA gave (-1 on failure).
VALUE sim_insert_tab_ansi(VALUE, VALUE tabs, VALUE index, VALUE text) {
  HWND window = window_arg(tabs);
  int position = to_int32(index);
  StringValueCStr(text);
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = RSTRING_PTR(text);
  LRESULT result = SendMessageW(window, TCM_INSERTITEMA, static_cast<WPARAM>(position),
                                reinterpret_cast<LPARAM>(&item));
  RB_GC_GUARD(text);
  return LONG2NUM(static_cast<long>(result));
}

// tab_highlighted?(tabs, index): the tab's TCIS_HIGHLIGHTED state (TCM_GETITEMW).
VALUE sim_tab_highlighted(VALUE, VALUE tabs, VALUE index) {
  HWND window = window_arg(tabs);
  WPARAM tab = static_cast<WPARAM>(to_int32(index));
  TCITEMW item = {};
  item.mask = TCIF_STATE;
  item.dwStateMask = TCIS_HIGHLIGHTED;
  if (!SendMessageW(window, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(&item))) return Qnil;
  return (item.dwState & TCIS_HIGHLIGHTED) ? Qtrue : Qfalse;
}

}  // namespace

void define_bar_messages(VALUE module) {
  rb_define_module_function(module, "send_window_pos_changed",
                            RUBY_METHOD_FUNC(sim_send_window_pos_changed), 2);
  rb_define_module_function(module, "tab_rect", RUBY_METHOD_FUNC(sim_tab_rect), 2);
  rb_define_module_function(module, "insert_tab_ansi", RUBY_METHOD_FUNC(sim_insert_tab_ansi), 3);
  rb_define_module_function(module, "tab_highlighted?", RUBY_METHOD_FUNC(sim_tab_highlighted), 2);
}

}  // namespace host_sim
