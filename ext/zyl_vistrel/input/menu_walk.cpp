// Step 2 of a rebuild: the menu bar walked for the shortcuts' paths.
#include "core/byte_search.h"
#include "input/menu_texts.h"
#include "input/shortcut_rebuild.h"

namespace zv {
namespace {

// The step that the item's text names under `scope`, or TextIndex::kNone. A text may
// hold '/'s of its own: its parts are then looked up one under another, as a path's
// steps would be.
uint32_t step_of(const Rebuild& r, std::string_view text, bool has_slash, uint32_t scope) {
  // Most texts hold no '/': one lookup, without a scan for it.
  if (!has_slash) return r.step_index.find(scope, text);
  for (size_t start = 0;;) {
    size_t i = find_either(text, start, '/', '/');
    uint32_t step = r.step_index.find(scope, text.substr(start, i - start));
    if (step == TextIndex::kNone || i == text.size()) return step;
    scope = scope_below(step);
    start = i + 1;
  }
}

// Walks the menu under the step whose scope is `scope`, noting where the wanted paths
// are and entering only submenus that some path goes through. Of two items with the
// same path the later one wins.
void walk_menu(Rebuild& r, HMENU menu, uint32_t scope) {
  int count = GetMenuItemCount(menu);
  wchar_t buffer[kMenuTextUnits] = {};  // read eight units at a time, past a text's end too
  char bytes[kMenuTextBytes];
  for (int p = 0; p < count; ++p) {
    PathItem item;
    if (!read_path_item(menu, p, buffer, bytes, item)) continue;
    uint32_t step = step_of(r, item.bytes, item.has_slash, scope);
    if (step == TextIndex::kNone) continue;
    Step& found = r.steps[step];
    found.value = item.value;
    found.found = true;
    if (item.sub != nullptr && found.leads_on) walk_menu(r, item.sub, scope_below(step));
  }
}

}  // namespace

void find_paths(Rebuild& r, HMENU menu) {
  if (IsMenu(menu)) walk_menu(r, menu, kMenuBar);
  for (const Shortcut& shortcut : r.list) {
    if (!r.steps[shortcut.target].found) continue;
    for (size_t i = shortcut.first_token; i < shortcut.end_token; ++i) r.tokens[r.token_list[i]].needed = true;
  }
}

}  // namespace zv
