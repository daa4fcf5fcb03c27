// The simulator's own window classes: every one has the recording procedure, and a
// parent lays out its docked children on WM_SIZE.
#include "host_sim.h"

#include <set>
#include <string>
#include <utility>

namespace host_sim {
namespace {

// Records from the window's first message (creation included) to its last.
LRESULT CALLBACK sim_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Logged before the switch, so messages that return early, such as WM_SIZE, are kept too. A
  // pointer in lparam is stored as a bare address, good only while its message is being handled.
  message_log(window).push_back({msg, wparam, lparam});
  switch (msg) {
    case WM_SIZE:
      lay_out_children(window);
      return 0;
    case WM_STYLECHANGING:
      // The log above keeps just the address of this structure, so the old and new style bits have
      // to be read during the message.
      record_style_change(window, wparam, *reinterpret_cast<const STYLESTRUCT*>(lparam));
      break;
    case WM_COMMAND:
      // The low word is the command id; the high word, which tells a menu choice (0) from an
      // accelerator (1), is dropped. With wparam 0x00010064 both functions get 100.
      run_frame_command(LOWORD(wparam));
      run_plugin_command(LOWORD(wparam));
      break;
    case WM_NCDESTROY:
      // The last message a window gets. Its records must go now, because the system can give the
      // same handle value to a later window.
      forget_window(window);
      clear_dock(window);
      break;
  }
  return DefWindowProcW(window, msg, wparam, lparam);
}

}  // namespace

// Registers a class once for each pair of name and procedure; a repeated pair returns at the
// insert. The set holds its own copy of the name and compares the text, not the pointer. Style and
// background are not in the key, so the first call for a pair settles them.
void ensure_window_class(const wchar_t* class_name, WNDPROC procedure, UINT style,
                         HBRUSH background) {
  static std::set<std::pair<std::wstring, WNDPROC>> registered;
  if (!registered.insert({class_name, procedure}).second) return;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = class_name;
  RegisterClassExW(&wc);
}

namespace {

// Window classes are registered on first use, all with the recording procedure.
void ensure_class(const wchar_t* class_name) {
  // A system colour index plus one stands in for a brush handle, so no brush is created. Without
  // CS_DBLCLKS the windows would get no double-click messages.
  ensure_window_class(class_name, sim_window_proc, CS_DBLCLKS,
                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}

HWND create_recorded(DWORD ex_style, const wchar_t* class_name, const wchar_t* caption,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu) {
  ensure_class(class_name);
  return CreateWindowExW(ex_style, class_name, caption, style, x, y, width, height, parent, menu,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

HWND create_main_frame(const wchar_t* class_name, const wchar_t* caption, HMENU menu) {
  return create_recorded(0, class_name, caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30,
                         900, 640, nullptr, menu);
}

HWND create_child(HWND parent, const wchar_t* class_name, Dock dock, int thickness, bool visible,
                  DWORD ex_style) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0);
  HWND child = create_recorded(ex_style, class_name, L"", style, 0, 0, thickness, thickness,
                               parent, nullptr);
  if (child) {
    // The dock is stored before the layout runs, so that the layout can place the new child. The
    // layout is called directly because gaining a child sends the parent no WM_SIZE. Until then
    // the child is a square at 0, 0: a thickness of 24 makes it 24 by 24.
    set_dock(child, dock);
    lay_out_children(parent);
  }
  return child;
}

HWND create_palette(HWND owner, const wchar_t* class_name, const wchar_t* caption) {
  // With WS_POPUP the parent argument names an owner: the position is in screen coordinates, and
  // the palette is destroyed along with its owner.
  HWND palette = create_recorded(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, class_name, caption,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU, 700, 60, 220, 320, owner,
                                 nullptr);
  // Shown without taking the activation; topmost windows lead the Z order, and with it
  // the enumeration of top-level windows.
  if (palette) {
    SetWindowPos(palette, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  return palette;
}

namespace {

VALUE sim_create_main_frame(VALUE, VALUE class_name, VALUE caption, VALUE menu) {
  HMENU menu_handle = menu_arg(menu);
  VALUE name = wide_string(class_name), title = wide_string(caption);
  HWND frame = create_main_frame(wide_ptr(name), wide_ptr(title), menu_handle);
  RB_GC_GUARD(name);
  RB_GC_GUARD(title);
  return window_value(frame);
}

// create_child(parent, class_name, dock, thickness, visible = true, ex_style = 0)
VALUE sim_create_child(int argc, VALUE* argv, VALUE) {
  VALUE parent, class_name, dock, thickness, visible, ex_style;
  rb_scan_args(argc, argv, "42", &parent, &class_name, &dock, &thickness, &visible, &ex_style);
  HWND parent_window = window_arg(parent);
  Dock where = dock_arg(dock);
  int extent = to_int32(thickness);
  DWORD ex_bits = NIL_P(ex_style) ? 0 : to_uint32(ex_style);
  VALUE name = wide_string(class_name);
  // Visible when left out or nil; only false hides the child.
  HWND child = create_child(parent_window, wide_ptr(name), where, extent,
                            NIL_P(visible) || RTEST(visible), ex_bits);
  RB_GC_GUARD(name);
  return window_value(child);
}

VALUE sim_create_palette(VALUE, VALUE owner, VALUE class_name, VALUE caption) {
  HWND owner_window = window_arg(owner);
  VALUE name = wide_string(class_name), title = wide_string(caption);
  HWND palette = create_palette(owner_window, wide_ptr(name), wide_ptr(title));
  RB_GC_GUARD(name);
  RB_GC_GUARD(title);
  return window_value(palette);
}

VALUE sim_destroy_window(VALUE, VALUE window) {
  // By the time this returns true, WM_NCDESTROY has been handled. Win32 refuses a window that
  // another thread created, which gives false.
  return DestroyWindow(window_arg(window)) ? Qtrue : Qfalse;
}

VALUE sim_lay_out(VALUE, VALUE window) {
  lay_out_children(window_arg(window));
  return Qnil;
}

// dock(window) -> where its parent lays it out: :none, :top, :bottom, :left, :right, :fill.
VALUE sim_dock(VALUE, VALUE window) {
  // The order must match Dock's enumerators, whose values are the index: Dock::left is 3 and gives
  // "left". A value of 6 or more reads as "none".
  static const char* const kNames[] = {"none", "top", "bottom", "left", "right", "fill"};
  size_t dock = static_cast<size_t>(dock_of(window_arg(window)));
  return ID2SYM(rb_intern(dock < 6 ? kNames[dock] : "none"));
}

}  // namespace

void define_windows(VALUE module) {
  rb_define_module_function(module, "create_main_frame", RUBY_METHOD_FUNC(sim_create_main_frame), 3);
  rb_define_module_function(module, "create_child", RUBY_METHOD_FUNC(sim_create_child), -1);
  rb_define_module_function(module, "create_palette", RUBY_METHOD_FUNC(sim_create_palette), 3);
  rb_define_module_function(module, "destroy_window", RUBY_METHOD_FUNC(sim_destroy_window), 1);
  rb_define_module_function(module, "lay_out", RUBY_METHOD_FUNC(sim_lay_out), 1);
  rb_define_module_function(module, "dock", RUBY_METHOD_FUNC(sim_dock), 1);
}

}  // namespace host_sim
