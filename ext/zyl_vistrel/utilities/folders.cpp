#include "utilities/folders.h"

#include <shlobj.h>

#include "core/values.h"

namespace zv {
namespace {

// More than the MAX_PATH units the call writes at most.
const size_t kFolderUnits = 1024;

// get_folder_path(csidl) -> the folder's current path, or nil. The id goes to the
// system unchanged, CSIDL_FLAG_ bits included; a folder that does not exist (S_FALSE)
// gives nil like any other failure.
VALUE vistrel_get_folder_path(VALUE, VALUE csidl) {
  int folder = to_int32(csidl);
  wchar_t path[kFolderUnits] = L"";
  if (SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return Qnil;
  return to_ruby_string(path);
}

}  // namespace

void define_folder_functions(VALUE vistrel) {
  rb_define_module_function(vistrel, "get_folder_path", RUBY_METHOD_FUNC(vistrel_get_folder_path), 1);
}

}  // namespace zv
