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
//   - SetTimer and KillTimer of thread timers (reuse_timer_ids): Windows may hand a new
//     thread timer the id of one just killed; Wine counts its ids on. The stand-ins give
//     the caller ids of their own, the one killed last first, over Wine's real timers.
//   - GetMonitorInfoW: a monitor's work area is the monitor less a taskbar along its
//     bottom edge, as tall as set_taskbar says (0, the default, gives the real answer;
//     Wine's null driver reports a work area equal to the monitor).
#include "insides.h"

#include <map>
#include <vector>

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

// Thread timers with ids that come back: each real timer of Wine's runs under an id of
// ours, and an id freed by KillTimer is the next one given.
struct ReusedTimer {
  UINT_PTR real;
  TIMERPROC procedure;
};
std::map<UINT_PTR, ReusedTimer> timers_by_id;
std::map<UINT_PTR, UINT_PTR> ids_by_real;
std::vector<UINT_PTR> free_ids;
UINT_PTR next_id = 0x7A00;
// The system's own functions, taken from user32 before any import is replaced: a module
// whose imports the stand-ins replace may be the one they are in.
using SetTimerFunction = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);
using KillTimerFunction = BOOL(WINAPI*)(HWND, UINT_PTR);
SetTimerFunction system_set_timer = nullptr;
KillTimerFunction system_kill_timer = nullptr;

void CALLBACK reused_timer_fired(HWND window, UINT message, UINT_PTR real, DWORD time) {
  auto id = ids_by_real.find(real);
  if (id == ids_by_real.end()) {
    system_kill_timer(nullptr, real);
    return;
  }
  auto timer = timers_by_id.find(id->second);
  timer->second.procedure(window, message, id->second, time);
}

UINT_PTR WINAPI reusing_set_timer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure) {
  if (window != nullptr || id != 0 || procedure == nullptr) {
    return system_set_timer(window, id, milliseconds, procedure);
  }
  UINT_PTR real = system_set_timer(nullptr, 0, milliseconds, reused_timer_fired);
  if (real == 0) return 0;
  UINT_PTR ours = next_id++;
  if (!free_ids.empty()) {
    ours = free_ids.back();
    free_ids.pop_back();
    --next_id;
  }
  timers_by_id[ours] = {real, procedure};
  ids_by_real[real] = ours;
  return ours;
}

BOOL WINAPI reusing_kill_timer(HWND window, UINT_PTR id) {
  auto timer = timers_by_id.find(id);
  if (window != nullptr || timer == timers_by_id.end()) return system_kill_timer(window, id);
  BOOL killed = system_kill_timer(nullptr, timer->second.real);
  ids_by_real.erase(timer->second.real);
  timers_by_id.erase(timer);
  free_ids.push_back(id);
  return killed;
}

HMODULE loaded_module(VALUE module_name) {
  VALUE wide = wide_string(module_name);
  HMODULE module = GetModuleHandleW(wide_ptr(wide));
  RB_GC_GUARD(wide);
  if (module == nullptr) rb_raise(rb_eArgError, "no such module in this process");
  return module;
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
  HMODULE module = loaded_module(module_name);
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

// reuse_timer_ids(module_name) -> whether the module's SetTimer and KillTimer now give
// thread timers ids that come back.
VALUE sim_reuse_timer_ids(VALUE, VALUE module_name) {
  HMODULE module = loaded_module(module_name);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (system_set_timer == nullptr) {
    system_set_timer = reinterpret_cast<SetTimerFunction>(reinterpret_cast<void*>(GetProcAddress(user32, "SetTimer")));
    system_kill_timer = reinterpret_cast<KillTimerFunction>(reinterpret_cast<void*>(GetProcAddress(user32, "KillTimer")));
  }
  if (system_set_timer == nullptr || system_kill_timer == nullptr) return Qfalse;
  bool set = replace_import(module, "user32.dll", "SetTimer", reinterpret_cast<void*>(reusing_set_timer));
  bool kill = replace_import(module, "user32.dll", "KillTimer", reinterpret_cast<void*>(reusing_kill_timer));
  return set && kill ? Qtrue : Qfalse;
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
  rb_define_module_function(answers, "reuse_timer_ids", RUBY_METHOD_FUNC(sim_reuse_timer_ids), 1);
  rb_define_module_function(answers, "set_taskbar", RUBY_METHOD_FUNC(sim_set_taskbar), 1);
  rb_define_module_function(answers, "work_area", RUBY_METHOD_FUNC(sim_work_area), 1);
  rb_define_module_function(answers, "str_str_i", RUBY_METHOD_FUNC(sim_str_str_i), 2);
  rb_define_module_function(answers, "set_missing_folder", RUBY_METHOD_FUNC(sim_set_missing_folder), 1);
  rb_define_module_function(answers, "folder_path", RUBY_METHOD_FUNC(sim_folder_path), 1);
}

}  // namespace insides
