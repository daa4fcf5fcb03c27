#include "layout/host_queries.h"

#include <psapi.h>

#include "core/values.h"
#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {
namespace {

// Room for any path the process's module can have (long paths included).
const DWORD kPathUnits = 4096;

VALUE sketchup_get_main_window(VALUE) {
  return from_handle(host.main_window);
}

// The menu found at start-up, also while it is taken off the main window.
VALUE sketchup_get_menu_bar(VALUE) {
  return from_handle(host.menu_bar);
}

VALUE sketchup_get_viewport(VALUE) {
  ensure_viewport();
  return from_handle(host.viewport);
}

// The host process's main executable, with forward slashes; nil when the process
// cannot be opened or its path read.
VALUE sketchup_get_executable_path(VALUE) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                               host.process_id);
  if (process == nullptr) return Qnil;
  wchar_t path[kPathUnits];
  DWORD length = K32GetModuleFileNameExW(process, nullptr, path, kPathUnits);
  CloseHandle(process);
  for (DWORD i = 0; i < length; ++i) {
    if (path[i] == L'\\') path[i] = L'/';
  }
  return to_ruby_utf8(path, static_cast<int>(length));
}

}  // namespace

void define_host_query_functions(VALUE sketchup) {
  rb_define_module_function(sketchup, "get_main_window",
                            RUBY_METHOD_FUNC(sketchup_get_main_window), 0);
  rb_define_module_function(sketchup, "get_menu_bar", RUBY_METHOD_FUNC(sketchup_get_menu_bar), 0);
  rb_define_module_function(sketchup, "get_executable_path",
                            RUBY_METHOD_FUNC(sketchup_get_executable_path), 0);
  rb_define_module_function(sketchup, "get_viewport", RUBY_METHOD_FUNC(sketchup_get_viewport), 0);
}

}  // namespace zv
