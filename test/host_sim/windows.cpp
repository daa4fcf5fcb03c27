/*
 * Creates real Win32 windows that keep a log of the messages they receive, docks child windows
 * inside their parent, and hands both abilities to Ruby. One window procedure serves the classes
 * registered here: it appends to the window's log, then lays out children on WM_SIZE or drops the
 * log on WM_NCDESTROY. The log map is shared by that procedure and the Ruby functions that read or
 * clear it. A child's dock side travels as a window property, which must be set before the layout
 * runs.
 */
#include "host_sim.h"

#include <set>
#include <string>

#include "core/text.h"
#include "core/values.h"

namespace host_sim {
namespace {

const wchar_t kDockProperty[] = L"HostSim.Dock";

std::map<HWND, std::vector<Message>> logs;

LRESULT CALLBACK sim_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Looked up with find, not operator[], so a window without an entry stays unrecorded. Messages
  // sent while CreateWindowExW is still running arrive before create_recorded adds the entry and
  // are not logged.
  auto log = logs.find(window);
  if (log != logs.end()) log->second.push_back({msg, wparam, lparam});
  switch (msg) {
    case WM_SIZE:
      lay_out_children(window);
      return 0;
    // WM_NCDESTROY is the last message a window gets. Dropping the log here means that a later
    // window given the same handle value does not inherit old messages.
    case WM_NCDESTROY:
      logs.erase(window);
      RemovePropW(window, kDockProperty);
      break;
  }
  return DefWindowProcW(window, msg, wparam, lparam);
}

// Window classes are registered on first use, all with the recording procedure.
void ensure_class(const wchar_t* class_name) {
  static std::set<std::wstring> registered;
  // insert reports false for a name already in the set, so RegisterClassExW runs once per class
  // name.
  if (!registered.insert(class_name).second) return;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = sim_window_proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = class_name;
  RegisterClassExW(&wc);
}

HWND create_recorded(DWORD ex_style, const wchar_t* class_name, const wchar_t* caption,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu) {
  ensure_class(class_name);
  HWND window = CreateWindowExW(ex_style, class_name, caption, style, x, y, width, height,
                                parent, menu, GetModuleHandleW(nullptr), nullptr);
  // Indexing inserts an empty log, which switches recording on for this window.
  if (window) logs[window];
  return window;
}

Dock dock_of(HWND window) {
  return static_cast<Dock>(reinterpret_cast<uintptr_t>(GetPropW(window, kDockProperty)));
}

}  // namespace

// Creates an empty log if the window has none. The reference stays valid as other windows come and
// go, until this window's WM_NCDESTROY erases the entry.
std::vector<Message>& message_log(HWND window) { return logs[window]; }

HWND create_main_frame(const wchar_t* class_name, const wchar_t* caption, HMENU menu) {
  return create_recorded(0, class_name, caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30,
                         900, 640, nullptr, menu);
}

HWND create_child(HWND parent, const wchar_t* class_name, Dock dock, int thickness) {
  // The thickness serves as both width and height, because the layout keeps one of them according
  // to the side. With 24, a child docked top keeps height 24 and one docked left keeps width 24.
  HWND child = create_recorded(0, class_name, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                               thickness, thickness, parent, nullptr);
  if (child) {
    SetPropW(child, kDockProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(dock)));
    // Creating a child sends the parent no WM_SIZE, so the layout is run by hand.
    lay_out_children(parent);
  }
  return child;
}

// Takes children in Z-order, each cutting its strip from what is left, so order decides who gets
// the corners. In an 800 by 600 client area, top 24, bottom 20 and then left 100 leave the fill
// child 700 by 556 at (100, 24).
void lay_out_children(HWND frame) {
  RECT free;
  GetClientRect(frame, &free);
  HWND fill = nullptr;
  for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // IsWindowVisible also looks at the ancestors, so while the frame is hidden no child is moved.
    if (!IsWindowVisible(child)) continue;
    RECT r;
    GetWindowRect(child, &r);
    int width = r.right - r.left, height = r.bottom - r.top;
    switch (dock_of(child)) {
      case Dock::top:
        MoveWindow(child, free.left, free.top, free.right - free.left, height, TRUE);
        free.top += height;
        break;
      case Dock::bottom:
        MoveWindow(child, free.left, free.bottom - height, free.right - free.left, height, TRUE);
        free.bottom -= height;
        break;
      case Dock::left:
        MoveWindow(child, free.left, free.top, width, free.bottom - free.top, TRUE);
        free.left += width;
        break;
      case Dock::right:
        MoveWindow(child, free.right - width, free.top, width, free.bottom - free.top, TRUE);
        free.right -= width;
        break;
      case Dock::fill:
        // Held back until the loop ends, since the remaining space is known only then. With
        // several fill children, the last one visited is the one moved.
        fill = child;
        break;
      case Dock::none:
        break;
    }
  }
  if (fill) {
    MoveWindow(fill, free.left, free.top, free.right - free.left, free.bottom - free.top, TRUE);
  }
}

namespace {

HWND window_arg(VALUE value) { return static_cast<HWND>(zv::to_raw_handle(value)); }

VALUE rb_create_main_frame(VALUE, VALUE class_name, VALUE caption, VALUE menu) {
  HMENU menu_handle = static_cast<HMENU>(zv::to_raw_handle(menu));
  VALUE name = wide_string(class_name), title = wide_string(caption);
  HWND frame = create_main_frame(wide_ptr(name), wide_ptr(title), menu_handle);
  // The wide pointers point into these Ruby Strings, which must stay alive until the window
  // exists.
  RB_GC_GUARD(name);
  RB_GC_GUARD(title);
  return zv::from_handle(frame);
}

Dock dock_arg(VALUE symbol) {
  static const struct { const char* name; Dock dock; } kDocks[] = {
    {"none", Dock::none}, {"top", Dock::top}, {"bottom", Dock::bottom},
    {"left", Dock::left}, {"right", Dock::right}, {"fill", Dock::fill},
  };
  ID id = SYM2ID(symbol);
  for (const auto& d : kDocks) {
    if (id == rb_intern(d.name)) return d.dock;
  }
  rb_raise(rb_eArgError, "unknown dock %s", rb_id2name(id));
}

VALUE rb_create_child(VALUE, VALUE parent, VALUE class_name, VALUE dock, VALUE thickness) {
  HWND parent_window = window_arg(parent);
  // An unknown dock name raises here, before a window has been created.
  Dock where = dock_arg(dock);
  int extent = zv::to_int32(thickness);
  VALUE name = wide_string(class_name);
  HWND child = create_child(parent_window, wide_ptr(name), where, extent);
  RB_GC_GUARD(name);
  return zv::from_handle(child);
}

VALUE rb_messages(VALUE, VALUE window) {
  VALUE result = rb_ary_new();
  auto log = logs.find(window_arg(window));
  if (log == logs.end()) return result;
  for (const Message& m : log->second) {
    rb_ary_push(result, rb_ary_new3(3, rb_uint2inum(m.msg), rb_ull2inum(m.wparam),
                                    rb_ll2inum(m.lparam)));
  }
  return result;
}

VALUE rb_clear_messages(VALUE, VALUE window) {
  auto log = logs.find(window_arg(window));
  // Empties the log but keeps its entry, since erasing it would stop the recording.
  if (log != logs.end()) log->second.clear();
  return Qnil;
}

VALUE rb_destroy_window(VALUE, VALUE window) {
  // DestroyWindow sends its messages before it returns, so after a success the log is already gone
  // and messages gives an empty Array.
  return zv::from_bool(DestroyWindow(window_arg(window)) != 0);
}

// The thread's key state byte of one key: 0x80 down, 0x01 toggled.
VALUE rb_set_key_state(VALUE, VALUE vk, VALUE value) {
  BYTE state[256];
  // SetKeyboardState replaces all 256 bytes, so the current ones are read first and a single one
  // is changed.
  GetKeyboardState(state);
  state[zv::to_int32(vk) & 0xFF] = static_cast<BYTE>(zv::to_int32(value));
  SetKeyboardState(state);
  return Qnil;
}

VALUE rb_set_key_down(VALUE module, VALUE vk, VALUE down) {
  // Writes the whole byte, so the toggle bit is cleared whether the key goes down or up.
  return rb_set_key_state(module, vk, INT2FIX(RTEST(down) ? 0x80 : 0));
}

}  // namespace

void define_windows(VALUE module) {
  rb_define_module_function(module, "create_main_frame", RUBY_METHOD_FUNC(rb_create_main_frame), 3);
  rb_define_module_function(module, "create_child", RUBY_METHOD_FUNC(rb_create_child), 4);
  rb_define_module_function(module, "messages", RUBY_METHOD_FUNC(rb_messages), 1);
  rb_define_module_function(module, "clear_messages", RUBY_METHOD_FUNC(rb_clear_messages), 1);
  rb_define_module_function(module, "destroy_window", RUBY_METHOD_FUNC(rb_destroy_window), 1);
  rb_define_module_function(module, "set_key_down", RUBY_METHOD_FUNC(rb_set_key_down), 2);
  rb_define_module_function(module, "set_key_state", RUBY_METHOD_FUNC(rb_set_key_state), 2);
}

}  // namespace host_sim
