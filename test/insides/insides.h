// The tests' window into the library's insides: probes of its shared code, counters and
// Windows' answers at its imports, and the benchmarks' bare procedures. It links the
// library's code and borrows the host kit's argument and text helpers.
#pragma once

#include "core/platform.h"
#include "core/values.h"
#include "ruby_values.h"
#include "subclass.h"

namespace insides {

using host_sim::utf8_string;
using host_sim::wide_ptr;
using host_sim::wide_string;
using host_sim::window_arg;

// Points the module's import of dll!name at `function`; false when it has none
// (process_counters.cpp).
bool replace_import(HMODULE module, const char* dll, const char* name, void* function);

void define_probes(VALUE module);
void define_bench(VALUE module);
void define_observer_bench(VALUE module);
void define_process_counters(VALUE module);
void define_windows_answers(VALUE module);
// The shortcut map's parts: its menu paths and its text index.
void define_menu_path_probes(VALUE module);
void define_text_index_probes(VALUE module);

}  // namespace insides
