// What the host's menu bar does for plug-ins: items that a plug-in adds (UI.menu, in
// host_kit/ruby/host_kit/host_extensions.rb) are real items of the main frame's menu,
// and the frame runs a plug-in's item when it receives its command, as when the user
// picks it.
#include "host_sim.h"

#include <set>

namespace host_sim {
namespace {

// The command ids of the items plug-ins added; the frame hands only these to Ruby.
std::set<WORD> plugin_commands;


// sub_menu(menu, position) -> the submenu at the position, or nil.
VALUE sim_sub_menu(VALUE, VALUE menu, VALUE position) {
  return from_handle(GetSubMenu(menu_arg(menu), to_int32(position)));
}

// append_submenu(menu, text) -> the new, empty submenu.
VALUE sim_append_submenu(VALUE, VALUE menu, VALUE text) {
  VALUE wide = wide_string(text);
  HMENU sub = CreatePopupMenu();
  if (!AppendMenuW(menu_arg(menu), MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), wide_ptr(wide))) {
    DestroyMenu(sub);
    sub = nullptr;
  }
  RB_GC_GUARD(wide);
  return from_handle(sub);
}

// append_plugin_item(menu, text, id) -> whether the item was added; the frame runs it
// from now on.
VALUE sim_append_plugin_item(VALUE, VALUE menu, VALUE text, VALUE id) {
  VALUE wide = wide_string(text);
  WORD command = static_cast<WORD>(NUM2UINT(id));
  bool added = AppendMenuW(menu_arg(menu), MF_STRING, command, wide_ptr(wide)) != 0;
  if (added) plugin_commands.insert(command);
  RB_GC_GUARD(wide);
  return from_bool(added);
}

VALUE sim_append_menu_separator(VALUE, VALUE menu) {
  return from_bool(AppendMenuW(menu_arg(menu), MF_SEPARATOR, 0, nullptr) != 0);
}

VALUE call_run_plugin_command(VALUE command) {
  return rb_funcall(rb_path2class("HostSim"), rb_intern("run_plugin_command"), 1, command);
}

}  // namespace

// The Ruby half runs the item's block and reports its errors itself; whatever still
// gets out (a throw) stops here, outside the window procedure's frames.
void run_plugin_command(WORD command) {
  if (plugin_commands.count(command) == 0) return;
  int state = 0;
  rb_protect(call_run_plugin_command, UINT2NUM(command), &state);
  if (state) rb_set_errinfo(Qnil);
}

void define_plugin_menus(VALUE module) {
  rb_define_module_function(module, "sub_menu", RUBY_METHOD_FUNC(sim_sub_menu), 2);
  rb_define_module_function(module, "append_submenu", RUBY_METHOD_FUNC(sim_append_submenu), 2);
  rb_define_module_function(module, "append_plugin_item", RUBY_METHOD_FUNC(sim_append_plugin_item), 3);
  rb_define_module_function(module, "append_menu_separator", RUBY_METHOD_FUNC(sim_append_menu_separator), 1);
}

}  // namespace host_sim
