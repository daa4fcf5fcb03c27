// The host's Ruby classes and the method IDs the library calls, looked up once at load,
// and the host's major version.
#pragma once

#include "core/platform.h"

namespace zv {

struct HostApiCache {
  VALUE sketchup_module;         // ::Sketchup
  VALUE color_class;             // Sketchup::Color
  VALUE language_handler_class;  // ::LanguageHandler
  ID id_version, id_to_i;
  ID id_message, id_backtrace;
  ID id_key, id_index;
  ID id_active_model, id_pages, id_aref;
  ID id_red, id_green, id_blue, id_alpha;
};

// Zero until init_host_cache has run; never changed afterwards. The three class values
// are registered with the collector, which pins them.
extern HostApiCache host_api;
// The integer part of Sketchup.version; 0 until read.
extern int host_version;

// The host's string table: the Hash in @strings of a new
// LanguageHandler("Localizable.strings"), English texts to the host's language. Raises
// what the host raises.
VALUE host_string_table();

// Fills host_api and reads host_version. Raises NameError for a missing constant and
// lets an exception of Sketchup.version through.
void init_host_cache();

}  // namespace zv
