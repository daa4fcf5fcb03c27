// HostSim::Counters: the process's own counters, for the memory benchmark. Memory as
// the system counts it (GetProcessMemoryInfo), GDI and USER objects where the system
// counts them (GetGuiResources), and, since Wine does not, a count of the graphics
// resources and timers the loaded library takes and gives back: the simulator puts
// counting stand-ins into the library's import table, which call the real functions.
// The library is not changed and does not know.
#include "insides.h"

#include <psapi.h>

#include <cstring>
#include <set>

#include "core/values.h"

namespace insides {
namespace {

// What the library did through its imports since watch_library.
struct LibraryCalls {
  size_t brushes_made = 0;
  size_t brushes_deleted = 0;
  size_t dcs_taken = 0;
  size_t dcs_released = 0;
  size_t timers_started = 0;
  size_t timers_killed = 0;
};
LibraryCalls calls;
// Only what is outstanding is kept, so the counting itself does not grow with the load.
std::set<HBRUSH> live_brushes;
std::set<UINT_PTR> live_timers;

HBRUSH WINAPI counted_create_solid_brush(COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  if (brush != nullptr) {
    ++calls.brushes_made;
    live_brushes.insert(brush);
  }
  return brush;
}

BOOL WINAPI counted_delete_object(HGDIOBJ object) {
  if (live_brushes.erase(static_cast<HBRUSH>(object)) != 0) ++calls.brushes_deleted;
  return DeleteObject(object);
}

HDC WINAPI counted_get_dc(HWND window) {
  HDC dc = GetDC(window);
  if (dc != nullptr) ++calls.dcs_taken;
  return dc;
}

int WINAPI counted_release_dc(HWND window, HDC dc) {
  int released = ReleaseDC(window, dc);
  if (released == 1) ++calls.dcs_released;
  return released;
}

UINT_PTR WINAPI counted_set_timer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  UINT_PTR made = SetTimer(window, id, elapse, proc);
  if (made != 0 && window == nullptr) {
    ++calls.timers_started;
    live_timers.insert(made);
  }
  return made;
}

BOOL WINAPI counted_kill_timer(HWND window, UINT_PTR id) {
  if (window == nullptr && live_timers.erase(id) != 0) ++calls.timers_killed;
  return KillTimer(window, id);
}

struct StandIn {
  const char* dll;
  const char* name;
  void* function;
};

const StandIn kStandIns[] = {
  {"gdi32.dll", "CreateSolidBrush", reinterpret_cast<void*>(counted_create_solid_brush)},
  {"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(counted_delete_object)},
  {"user32.dll", "GetDC", reinterpret_cast<void*>(counted_get_dc)},
  {"user32.dll", "ReleaseDC", reinterpret_cast<void*>(counted_release_dc)},
  {"user32.dll", "SetTimer", reinterpret_cast<void*>(counted_set_timer)},
  {"user32.dll", "KillTimer", reinterpret_cast<void*>(counted_kill_timer)},
};

// watch_library(module_name) -> the names of the imports it could not replace ([] when
// all are counted). Counting starts from zero.
VALUE sim_watch_library(VALUE, VALUE module_name) {
  VALUE wide = wide_string(module_name);
  HMODULE module = GetModuleHandleW(wide_ptr(wide));
  RB_GC_GUARD(wide);
  if (module == nullptr) rb_raise(rb_eArgError, "no such module in this process");
  calls = LibraryCalls();
  live_brushes.clear();
  live_timers.clear();
  VALUE missing = rb_ary_new();
  for (const StandIn& s : kStandIns) {
    if (!replace_import(module, s.dll, s.name, s.function)) rb_ary_push(missing, rb_str_new_cstr(s.name));
  }
  return missing;
}

void store_count(VALUE hash, const char* key, size_t value) {
  rb_hash_aset(hash, ID2SYM(rb_intern(key)), SIZET2NUM(value));
}

// The brushes the library made that still exist as GDI objects.
VALUE sim_library_brushes(VALUE) {
  VALUE result = rb_ary_new();
  for (HBRUSH brush : live_brushes) {
    if (GetObjectType(brush) == OBJ_BRUSH) rb_ary_push(result, zv::from_handle(brush));
  }
  return result;
}

VALUE sim_library_calls(VALUE) {
  VALUE result = rb_hash_new();
  store_count(result, "brushes_made", calls.brushes_made);
  store_count(result, "brushes_deleted", calls.brushes_deleted);
  store_count(result, "dcs_taken", calls.dcs_taken);
  store_count(result, "dcs_released", calls.dcs_released);
  store_count(result, "timers_started", calls.timers_started);
  store_count(result, "timers_killed", calls.timers_killed);
  store_count(result, "timers_pending", live_timers.size());
  return result;
}

// {working_set:, private_bytes:, pagefile:} in bytes.
VALUE sim_memory(VALUE) {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    return Qnil;
  }
  VALUE result = rb_hash_new();
  store_count(result, "working_set", counters.WorkingSetSize);
  store_count(result, "private_bytes", counters.PrivateUsage);
  store_count(result, "pagefile", counters.PagefileUsage);
  return result;
}

// [GDI objects, USER objects] of this process, or nil when the system does not count
// them: a process with windows always has USER objects, so a 0 is no count.
VALUE sim_gui_resources(VALUE) {
  DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  if (user == 0) return Qnil;
  return rb_ary_new3(2, ULONG2NUM(gdi), ULONG2NUM(user));
}

}  // namespace

bool replace_import(HMODULE module, const char* dll, const char* name, void* function) {
  auto base = reinterpret_cast<BYTE*>(module);
  auto dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) return false;
  auto imports = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
  for (; imports->Name != 0; ++imports) {
    if (_stricmp(reinterpret_cast<const char*>(base + imports->Name), dll) != 0) continue;
    if (imports->OriginalFirstThunk == 0) continue;  // no names to go by
    auto names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imports->OriginalFirstThunk);
    auto addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imports->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto by_name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (strcmp(reinterpret_cast<const char*>(by_name->Name), name) != 0) continue;
      DWORD protection = 0;
      void* slot = &addresses->u1.Function;
      if (!VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection)) return false;
      addresses->u1.Function = reinterpret_cast<ULONG_PTR>(function);
      VirtualProtect(slot, sizeof(void*), protection, &protection);
      return true;
    }
  }
  return false;
}

void define_process_counters(VALUE module) {
  VALUE counters = rb_define_module_under(module, "Counters");
  rb_define_module_function(counters, "memory", RUBY_METHOD_FUNC(sim_memory), 0);
  rb_define_module_function(counters, "gui_resources", RUBY_METHOD_FUNC(sim_gui_resources), 0);
  rb_define_module_function(counters, "watch_library", RUBY_METHOD_FUNC(sim_watch_library), 1);
  rb_define_module_function(counters, "library_calls", RUBY_METHOD_FUNC(sim_library_calls), 0);
  rb_define_module_function(counters, "library_brushes", RUBY_METHOD_FUNC(sim_library_brushes), 0);
}

}  // namespace insides
