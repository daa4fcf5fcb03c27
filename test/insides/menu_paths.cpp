// HostSim::Probe.collect_menu_paths: every path of a menu, read item by item the way the
// shortcut map's walk reads them, so that tests can see what a walk sees.
#include <map>
#include <string>

#include "insides.h"
#include "input/menu_texts.h"

namespace insides {
namespace {

// Menu paths ("File/Save As...") to command ids, or to submenu handles.
using MenuPathMap = std::map<std::wstring, uint64_t>;

// Every path under the menu, as its texts joined by '/', in `path` (its prefix on entry,
// restored on return); the first texts go without a '/' when there is no prefix. Of two
// items with the same path the later one wins, as in the walk.
void collect_paths(HMENU menu, std::wstring& path, bool joined, MenuPathMap& all) {
  int count = GetMenuItemCount(menu);
  const size_t prefix_length = path.size();
  wchar_t buffer[zv::kMenuTextUnits] = {};
  char bytes[zv::kMenuTextBytes];
  for (int p = 0; p < count; ++p) {
    zv::PathItem item;
    if (!zv::read_path_item(menu, p, buffer, bytes, item)) continue;
    path.resize(prefix_length);
    if (joined) path += L'/';
    path += item.text;
    all[path] = item.value;
    if (item.sub != nullptr) collect_paths(item.sub, path, true, all);
  }
  path.resize(prefix_length);
}

VALUE probe_collect_menu_paths(VALUE, VALUE menu) {
  HMENU handle = zv::to_menu_handle(menu);
  MenuPathMap paths;
  std::wstring path;
  collect_paths(handle, path, false, paths);
  // Copy the paths into Ruby values only once the map is gone (a raising conversion
  // would skip its destructor): first into a Ruby Array of UTF-16 strings.
  VALUE pairs = rb_ary_new();
  for (const auto& entry : paths) {
    rb_ary_push(pairs, rb_ary_new3(2, rb_str_new(reinterpret_cast<const char*>(entry.first.c_str()),
                                                 static_cast<long>((entry.first.size() + 1) * 2)),
                                   rb_ull2inum(entry.second)));
  }
  paths.clear();
  path = std::wstring();
  VALUE result = rb_hash_new();
  for (long i = 0; i < RARRAY_LEN(pairs); ++i) {
    VALUE pair = rb_ary_entry(pairs, i);
    VALUE wide = rb_ary_entry(pair, 0);
    rb_hash_aset(result, zv::to_ruby_string(wide_ptr(wide)), rb_ary_entry(pair, 1));
  }
  return result;
}

}  // namespace

void define_menu_path_probes(VALUE m) {
  rb_define_module_function(m, "collect_menu_paths", RUBY_METHOD_FUNC(probe_collect_menu_paths), 1);
}

}  // namespace insides
