// Windows of the common control classes (comctl32's status bar and tab control), made
// by comctl32 itself and recorded by a procedure in front of its own.
#include "host_sim.h"

#include <commctrl.h>

namespace host_sim {
namespace {

void init_common_controls() {
  static bool done = false;
  if (done) return;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  done = InitCommonControlsEx(&icc) != FALSE;
}

}  // namespace

HWND create_control(HWND parent, const wchar_t* class_name, DWORD style, Dock dock,
                    int thickness) {
  init_common_controls();
  HWND control = CreateWindowExW(0, class_name, L"", WS_CHILD | style, 0, 0, thickness, thickness,
                                 parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (control) {
    record_foreign_window(control);
    set_dock(control, dock);
    lay_out_children(parent);
  }
  return control;
}

namespace {

// create_control(parent, class_name, style, dock, thickness): `style` adds to WS_CHILD.
VALUE sim_create_control(VALUE, VALUE parent, VALUE class_name, VALUE style, VALUE dock,
                        VALUE thickness) {
  HWND parent_window = window_arg(parent);
  DWORD bits = to_uint32(style);
  Dock where = dock_arg(dock);
  int extent = to_int32(thickness);
  VALUE name = wide_string(class_name);
  HWND control = create_control(parent_window, wide_ptr(name), bits, where, extent);
  RB_GC_GUARD(name);
  return window_value(control);
}

// insert_tab(tabs, index, text) -> the index TCM_INSERTITEMW gave (-1 on failure).
VALUE sim_insert_tab(VALUE, VALUE tabs, VALUE index, VALUE text) {
  HWND window = window_arg(tabs);
  int position = to_int32(index);
  VALUE wide = wide_string(text);
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(wide_ptr(wide));
  LRESULT result = SendMessageW(window, TCM_INSERTITEMW, static_cast<WPARAM>(position),
                                reinterpret_cast<LPARAM>(&item));
  RB_GC_GUARD(wide);
  return LONG2NUM(static_cast<long>(result));
}

// The tabs' texts, read back with TCM_GETITEMW.
VALUE sim_tab_texts(VALUE, VALUE tabs) {
  HWND window = window_arg(tabs);
  VALUE texts = rb_ary_new();
  LRESULT count = SendMessageW(window, TCM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t buffer[512] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 512;
    if (!SendMessageW(window, TCM_GETITEMW, static_cast<WPARAM>(i),
                      reinterpret_cast<LPARAM>(&item))) {
      rb_ary_push(texts, Qnil);
      continue;
    }
    rb_ary_push(texts, utf8_string(item.pszText, static_cast<int>(wcslen(item.pszText))));
  }
  return texts;
}

}  // namespace

void define_common_controls(VALUE module) {
  rb_define_module_function(module, "create_control", RUBY_METHOD_FUNC(sim_create_control), 5);
  rb_define_module_function(module, "insert_tab", RUBY_METHOD_FUNC(sim_insert_tab), 3);
  rb_define_module_function(module, "tab_texts", RUBY_METHOD_FUNC(sim_tab_texts), 1);
}

}  // namespace host_sim
