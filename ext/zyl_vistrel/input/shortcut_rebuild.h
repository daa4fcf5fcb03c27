// What one rebuild of the shortcut map works on, and its steps (the overview is in
// shortcut_map.cpp). Everything here lives only during a rebuild.
#pragma once

#include <memory_resource>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "core/text.h"
#include "input/rebuild_memory.h"
#include "input/shortcut_table.h"
#include "input/text_index.h"
#include "input/token_effects.h"

namespace zv {

// A distinct token of the key texts ("Ctrl", "Umschalt", "F5").
struct Token {
  std::string_view text;  // UTF-8, the token index's copy
  bool needed = false;    // some shortcut whose path the menu has uses it
  bool answered = false;  // the one pass found its English key (in Rebuild::token_values)
  bool known = false;     // `effect` is worked out
  TokenEffect effect;
};

// A step of some shortcut's path: the text between two '/'s under the step before it (a
// path's first step is under the menu bar). A path names the same item as the menu's
// own path of texts joined by '/' exactly when their steps are the same.
struct Step {
  uint64_t value = 0;     // where the menu has this path: a command id, or a submenu's
                          // handle (of two items with the same path, the later one)
  bool found = false;
  bool leads_on = false;  // some path goes on below it: a submenu worth entering
};

// A step's place among the steps, as the step index scopes it: the menu bar's is 0,
// the one below step s is s + 1.
const uint32_t kMenuBar = 0;
inline uint32_t scope_below(uint32_t step) { return step + 1; }

struct Shortcut {
  uint32_t target;       // its path's last step, in Rebuild::steps
  uint32_t first_token;  // its tokens: Rebuild::token_list[first_token, end_token)
  uint32_t end_token;
};

// One rebuild's record. It lives in rebuild_shortcut_map's frame, outside the protected
// calls, so that a Ruby exception (which leaves by longjmp) skips no destructor of it.
//
// Invariants once step 1 is done:
// - `tokens` holds each distinct token once, in the order of first use; a token's place
//   there is its index in `token_index` and in `token_list`;
// - `steps` holds each distinct step once, its place its index in `step_index`;
// - every Shortcut's range lies in `token_list`, its target in `steps`.
// From step 3 on, `token_values` (when made) has one place per token: nil or the
// token's own String while its key is being looked for, its English key once `answered`.
struct Rebuild {
  RebuildBlock block;  // first: its memory outlives the pool
  std::pmr::monotonic_buffer_resource pool{block.memory(), kRebuildBlockBytes};  // outlives the rest
  std::pmr::vector<Shortcut> list{&pool};        // in Sketchup.get_shortcuts' order
  std::pmr::vector<uint32_t> token_list{&pool};  // every shortcut's tokens in order, by index
  std::pmr::vector<Token> tokens{&pool};
  TextIndex token_index{&pool};                  // all under scope 0
  std::pmr::vector<Step> steps{&pool};
  TextIndex step_index{&pool};                   // a step's text under the step before it
  WideText text;                                 // a text converted by the value rules
  VALUE dictionary = Qnil;                       // on this frame's stack: seen and pinned by
  VALUE token_values = Qnil;                     // the collector
  ID reverse = 0;            // the dictionary's reverse lookup: key, or index on the oldest hosts
  bool in_one_pass = false;  // the tokens' keys come from one pass over a plain Hash
};

// Step 1 (Ruby, protected): the dictionary and the shortcut texts, their tokens and
// paths' steps.
VALUE read_shortcut_texts(VALUE rebuild);

// Whether the value is a String whose bytes are its text's UTF-8.
bool is_utf8_string(VALUE value);

// A token's own text as a new UTF-8 String.
VALUE token_string(const Rebuild& r, size_t token);

// Step 2: which paths the menu has, with their commands; which tokens are needed.
void find_paths(Rebuild& r, HMENU menu);

// Of step 3 (Ruby, protected; its driver is in shortcut_map.cpp), in reverse_lookup.cpp:
// the one pass over a plain Hash, taken when it answers as the dictionary's own reverse
// lookup would (false: the dictionary is to be asked); a token's effect, worked out
// once per rebuild.
bool answer_in_one_pass(Rebuild& r);
const TokenEffect& effect_of_token(Rebuild& r, uint32_t token);

}  // namespace zv
