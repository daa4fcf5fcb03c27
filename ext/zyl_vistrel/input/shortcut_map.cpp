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

#include "core/protected_call.h"
#include "host/host_state.h"
#include "input/shortcut_rebuild.h"

namespace zv {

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
