// The host's loose windows: top-level windows of the host process (dialogs, the mini
// frames of floating toolbars and trays), dialog boxes of the system's dialog class, and
// the main frame's dialog toggle: command 21926 shows or hides the host's own dialogs
// as a group. Every window here records what reaches it, and a close request
// (WM_SYSCOMMAND with SC_CLOSE, which becomes WM_CLOSE) destroys it.
#include "host_sim.h"

#include <set>
#include <string>

namespace host_sim {
namespace {

const WORD kToggleDialogsCommand = 21926;

// The dialogs the toggle switches, and whether its last use hid them.
std::set<HWND> host_dialogs;
bool host_dialogs_hidden = false;

// Records from the window's first message to its last; WM_CLOSE goes on to
// DefWindowProcW, which destroys the window.
LRESULT CALLBACK loose_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  message_log(window).push_back({msg, wparam, lparam});
  switch (msg) {
    case WM_SIZE:
      lay_out_children(window);
      return 0;
    case WM_NCDESTROY:
      host_dialogs.erase(window);
      forget_window(window);
      clear_dock(window);
      break;
  }
  return DefWindowProcW(window, msg, wparam, lparam);
}

void ensure_loose_class(const wchar_t* class_name) {
  ensure_window_class(class_name, loose_window_proc, CS_DBLCLKS,
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

// A modeless dialog box closes the way the host's do: WM_CLOSE destroys it. It takes
// no focus when it is made.
INT_PTR CALLBACK dialog_box_proc(HWND dialog, UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      return FALSE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_NCDESTROY:
      host_dialogs.erase(dialog);
      return FALSE;
  }
  return FALSE;
}

// A dialog template without controls, menu or font: the style, the size in dialog
// units, the default dialog class and the caption.
std::vector<WORD> dialog_template(DWORD style, const wchar_t* caption) {
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  DLGTEMPLATE* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
  header->style = style;
  header->cx = 160;
  header->cy = 120;
  words.push_back(0);  // no menu
  words.push_back(0);  // the system's dialog class
  for (const wchar_t* c = caption; *c; ++c) words.push_back(static_cast<WORD>(*c));
  words.push_back(0);
  return words;
}

// The group changes with each use: hidden when it was shown, shown when it was hidden.
// The host moves them with SetWindowPos, which sends no WM_SHOWWINDOW: a dialog that
// received one was shown or hidden by itself, not by the toggle.
void toggle_host_dialogs() {
  host_dialogs_hidden = !host_dialogs_hidden;
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (host_dialogs_hidden ? SWP_HIDEWINDOW : SWP_SHOWWINDOW);
  const std::vector<HWND> group(host_dialogs.begin(), host_dialogs.end());
  for (HWND dialog : group) SetWindowPos(dialog, nullptr, 0, 0, 0, 0, flags);
}

// create_top_level(class_name, caption, style, ex_style, owner): hidden until shown.
VALUE sim_create_top_level(VALUE, VALUE class_name, VALUE caption, VALUE style, VALUE ex_style,
                          VALUE owner) {
  DWORD bits = to_uint32(style) & ~WS_VISIBLE;
  DWORD ex_bits = to_uint32(ex_style);
  HWND owner_window = window_arg(owner);
  VALUE name = wide_string(class_name), title = wide_string(caption);
  ensure_loose_class(wide_ptr(name));
  HWND window = CreateWindowExW(ex_bits, wide_ptr(name), wide_ptr(title), bits, 120, 90, 240, 320,
                                owner_window, nullptr, GetModuleHandleW(nullptr), nullptr);
  RB_GC_GUARD(name);
  RB_GC_GUARD(title);
  return window_value(window);
}

// create_dialog_box(caption, parent, style): a modeless dialog box of the class
// "#32770", hidden until shown; top-level and owned by `parent` unless `style` has
// WS_CHILD. Recorded from its creation on.
VALUE sim_create_dialog_box(VALUE, VALUE caption, VALUE parent, VALUE style) {
  HWND parent_window = window_arg(parent);
  DWORD bits = to_uint32(style) & ~WS_VISIBLE;
  VALUE title = wide_string(caption);
  std::vector<WORD> words = dialog_template(bits, wide_ptr(title));
  RB_GC_GUARD(title);
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                           reinterpret_cast<DLGTEMPLATE*>(words.data()),
                                           parent_window, dialog_box_proc, 0);
  if (dialog) record_foreign_window(dialog);
  return window_value(dialog);
}

// join_host_dialogs(window): the toggle switches the window from now on.
VALUE sim_join_host_dialogs(VALUE, VALUE window) {
  host_dialogs.insert(window_arg(window));
  return Qnil;
}

VALUE sim_host_dialogs_hidden(VALUE) { return host_dialogs_hidden ? Qtrue : Qfalse; }

}  // namespace

void run_frame_command(WORD command) {
  if (command == kToggleDialogsCommand) toggle_host_dialogs();
}

void define_loose_windows(VALUE module) {
  rb_define_const(module, "TOGGLE_DIALOGS_COMMAND", UINT2NUM(kToggleDialogsCommand));
  rb_define_module_function(module, "create_top_level", RUBY_METHOD_FUNC(sim_create_top_level), 5);
  rb_define_module_function(module, "create_dialog_box", RUBY_METHOD_FUNC(sim_create_dialog_box), 3);
  rb_define_module_function(module, "join_host_dialogs", RUBY_METHOD_FUNC(sim_join_host_dialogs), 1);
  rb_define_module_function(module, "host_dialogs_hidden?", RUBY_METHOD_FUNC(sim_host_dialogs_hidden),
                            0);
}

}  // namespace host_sim
