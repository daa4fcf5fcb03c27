// The rebuild of the shortcut map, in three steps, so that it does no more than it must:
// 1. (Ruby, protected; shortcut_texts.cpp) the dictionary and Sketchup.get_shortcuts;
//    each shortcut's text read once as UTF-8 (right in the String where it is so), its
//    key text split into tokens and its path into the texts between its '/'s. Each
//    distinct token is kept once (a host's 500 shortcuts use some 40), and the paths
//    make a tree of their steps;
// 2. (menu_walk.cpp) the menu walked with one question to the window system per item,
//    each item's text looked up among the steps under its menu's, entering only
//    submenus that some path goes through;
// 3. (Ruby, protected; reverse_lookup.cpp) each distinct token of a shortcut whose path
//    was found gets its English form and its effect (a modifier, or a key) once, and
//    every such shortcut is stored in list order, so that a later one for the same keys
//    wins. A plain Hash dictionary answers all the tokens in one pass over its entries.
// Tokens, steps and the tables over them are copies in one memory pool (its first block
// rebuild_memory.h's), handed back all at once. Everything that owns memory lives in
// the Rebuild record in rebuild_shortcut_map's frame, outside the protected calls, so a
// Ruby exception (which leaves by longjmp) leaks nothing.
#include "input/shortcut_map.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/protected_call.h"
#include "host/host_state.h"
#include "input/shortcut_rebuild.h"

namespace zv {
namespace {

// Step 3: the tokens' effects, each worked out once, and the shortcuts stored in list
// order, so that a later shortcut for the same keys wins.
VALUE resolve_tokens(VALUE data) {
  Rebuild& r = *reinterpret_cast<Rebuild*>(data);
  r.reverse = reverse_lookup_uses_key(host_version) ? host_api.id_key : host_api.id_index;
  r.in_one_pass = answer_in_one_pass(r);
  for (const Shortcut& shortcut : r.list) {
    if (!r.steps[shortcut.target].found) continue;
    ShortcutKey key;
    for (size_t i = shortcut.first_token; i < shortcut.end_token; ++i) apply(effect_of_token(r, r.token_list[i]), key);
    store_shortcut(key, r.steps[shortcut.target].value);
  }
  return Qnil;
}

}  // namespace

void rebuild_shortcut_map() {
  clear_shortcuts();
  Rebuild r;
  if (run_protected(read_shortcut_texts, reinterpret_cast<VALUE>(&r))) {
    find_paths(r, host.menu_bar);
    // A failure part-way leaves the shortcuts stored before it: none are kept.
    if (!run_protected(resolve_tokens, reinterpret_cast<VALUE>(&r))) clear_shortcuts();
  }
  RB_GC_GUARD(r.dictionary);
  RB_GC_GUARD(r.token_values);
}

}  // namespace zv
