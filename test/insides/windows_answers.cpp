// HostSim::WindowsAnswers: where Wine answers a call differently from Windows, the
// simulator can put a stand-in into the loaded library's import table that gives the
// library the answer Windows gives (and calls the real function for everything else),
// so that the library's rules for those answers are exercised under Wine too. The
// library is not changed and does not know.
//   - EnumChildWindows with a null parent: Windows enumerates the top-level windows, as
//     EnumWindows does; Wine enumerates none.
//   - StrStrW and StrStrIW with an empty text sought: Windows finds it at the start of
//     the string searched; Wine answers null.
//   - SHGetFolderPathW: for the folder id set_missing_folder names, the answer Windows
//     gives for a valid id whose folder does not exist: S_FALSE, with the path the
//     folder would have in the buffer (Wine's folders all exist or the id is unknown).
//   - GetMonitorInfoW: a monitor's work area is the monitor less a taskbar along its
//     bottom edge, as tall as set_taskbar says (0, the default, gives the real answer;
//     Wine's null driver reports a work area equal to the monitor).
#include "insides.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "core/values.h"

namespace insides {
namespace {

int taskbar_height = 0;
int missing_folder = -1;  // none

HRESULT WINAPI windows_sh_get_folder_path(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path) {
  HRESULT result = SHGetFolderPathW(owner, folder, token, flags, path);
  if (result == S_OK && (folder & ~CSIDL_FLAG_MASK) == missing_folder) return S_FALSE;
  return result;
}

BOOL WINAPI windows_enum_child_windows(HWND parent, WNDENUMPROC callback, LPARAM data) {
  if (parent == nullptr) return EnumWindows(callback, data);
  return EnumChildWindows(parent, callback, data);
}

PWSTR WINAPI windows_str_str(PCWSTR text, PCWSTR sought) {
  if (text != nullptr && sought != nullptr && sought[0] == L'\0') return const_cast<PWSTR>(text);
  return StrStrW(text, sought);
}

PWSTR WINAPI windows_str_str_i(PCWSTR text, PCWSTR sought) {
  if (text != nullptr && sought != nullptr && sought[0] == L'\0') return const_cast<PWSTR>(text);
  return StrStrIW(text, sought);
}

BOOL WINAPI windows_get_monitor_info(HMONITOR monitor, LPMONITORINFO info) {
  BOOL got = GetMonitorInfoW(monitor, info);
  if (got && taskbar_height > 0) {
    info->rcWork = info->rcMonitor;
    info->rcWork.bottom -= taskbar_height;
  }
  return got;
}

// The string searches may come from shlwapi or, as the import libraries of the
// cross-compiler have it, from shell32, which forwards them.
struct StandIn {
  const char* dlls[2];
  const char* name;
  void* function;
};

const StandIn kStandIns[] = {
  {{"user32.dll", nullptr}, "EnumChildWindows", reinterpret_cast<void*>(windows_enum_child_windows)},
  {{"shlwapi.dll", "shell32.dll"}, "StrStrW", reinterpret_cast<void*>(windows_str_str)},
  {{"shlwapi.dll", "shell32.dll"}, "StrStrIW", reinterpret_cast<void*>(windows_str_str_i)},
  {{"user32.dll", nullptr}, "GetMonitorInfoW", reinterpret_cast<void*>(windows_get_monitor_info)},
  {{"shell32.dll", nullptr}, "SHGetFolderPathW", reinterpret_cast<void*>(windows_sh_get_folder_path)},
};

// install(module_name) -> the names of the imports it could not replace ([] when the
// library gets every Windows answer).
VALUE sim_install(VALUE, VALUE module_name) {
  VALUE wide = wide_string(module_name);
  HMODULE module = GetModuleHandleW(wide_ptr(wide));
  RB_GC_GUARD(wide);
  if (module == nullptr) rb_raise(rb_eArgError, "no such module in this process");
  VALUE missing = rb_ary_new();
  for (const StandIn& s : kStandIns) {
    bool replaced = false;
    for (const char* dll : s.dlls) {
      if (dll != nullptr && replace_import(module, dll, s.name, s.function)) replaced = true;
    }
    if (!replaced) rb_ary_push(missing, rb_str_new_cstr(s.name));
  }
  return missing;
}

// set_taskbar(height): the height of the taskbar the work areas leave out; 0 for none.
VALUE sim_set_taskbar(VALUE, VALUE height) {
  int value = zv::to_int32(height);
  if (value < 0) rb_raise(rb_eArgError, "a taskbar height is 0 or more");
  taskbar_height = value;
  return Qnil;
}

// set_missing_folder(csidl): the folder id (without CSIDL_FLAG_ bits) whose folder
// counts as missing; nil for none.
VALUE sim_set_missing_folder(VALUE, VALUE folder) {
  missing_folder = NIL_P(folder) ? -1 : zv::to_int32(folder);
  return Qnil;
}

// [result, path] of the library's SHGetFolderPathW for a folder id.
VALUE sim_folder_path(VALUE, VALUE folder) {
  int id = zv::to_int32(folder);
  wchar_t path[MAX_PATH + 1] = L"";
  HRESULT result = windows_sh_get_folder_path(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
  return rb_assoc_new(LONG2NUM(result), utf8_string(path, lstrlenW(path)));
}

// The stand-ins themselves, for the simulator's own tests: [left, top, right, bottom]
// of the work area the library is given for the monitor nearest a window, and the
// offset at which the library's StrStrIW finds `sought` in `text` (nil: not found).
VALUE sim_work_area(VALUE, VALUE window) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!windows_get_monitor_info(MonitorFromWindow(window_arg(window), MONITOR_DEFAULTTONEAREST), &info)) {
    return Qnil;
  }
  const RECT& r = info.rcWork;
  return rb_ary_new3(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
}

VALUE sim_str_str_i(VALUE, VALUE text, VALUE sought) {
  VALUE wide_text = wide_string(text), wide_sought = wide_string(sought);
  PCWSTR t = wide_ptr(wide_text);
  PWSTR found = windows_str_str_i(t, wide_ptr(wide_sought));
  VALUE result = found ? LONG2NUM(static_cast<long>(found - t)) : Qnil;
  RB_GC_GUARD(wide_text);
  RB_GC_GUARD(wide_sought);
  return result;
}

}  // namespace

void define_windows_answers(VALUE module) {
  VALUE answers = rb_define_module_under(module, "WindowsAnswers");
  rb_define_module_function(answers, "install", RUBY_METHOD_FUNC(sim_install), 1);
  rb_define_module_function(answers, "set_taskbar", RUBY_METHOD_FUNC(sim_set_taskbar), 1);
  rb_define_module_function(answers, "work_area", RUBY_METHOD_FUNC(sim_work_area), 1);
  rb_define_module_function(answers, "str_str_i", RUBY_METHOD_FUNC(sim_str_str_i), 2);
  rb_define_module_function(answers, "set_missing_folder", RUBY_METHOD_FUNC(sim_set_missing_folder), 1);
  rb_define_module_function(answers, "folder_path", RUBY_METHOD_FUNC(sim_folder_path), 1);
}

}  // namespace insides
