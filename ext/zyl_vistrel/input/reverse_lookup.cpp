// Of step 3 of a rebuild: each needed token's English form, as the dictionary's reverse
// lookup (key, or index on the oldest hosts) answers it, and so its effect.
//
// Asking the dictionary costs a walk of all its entries per question. So each distinct
// token is asked once per rebuild, when a shortcut first needs it, not once per use:
// the answers could only differ if the dictionary changed while it was being asked, and
// a rebuild does not try to follow a dictionary that does.
//
// A plain Hash is not asked at all: one pass over its entries answers every needed
// token, with the answers Hash#key gives (Hash#index, on the Rubies that have it, gives
// the same answers; 2.7's may add a deprecation warning, which the pass does not).
// Hash#key(text) gives the first key, in insertion order, whose value v has v == text
// true, and nil when there is none (never the default). The pass finds the same key for
// each token when
// - the dictionary is a Hash exactly (no singleton class, no subclass) and its class
//   answers the reverse lookup with Hash's own method;
// - String#== is Ruby's own, so a String value equals a token only when it has the
//   token's bytes (and comparable encodings, which String#== itself then weighs): the
//   pass compares further only the values of a needed token's length;
// - the values it passes over as never equal to a String (nil, true, false, Integers,
//   Floats, Symbols: none of them can have a singleton class) are only those whose
//   class's == is Ruby's own, which is false for a String;
// - any other value (a String with a singleton class or of a subclass, any other
//   object) may have an == of its own: on meeting one, the pass gives up and the
//   dictionary is asked after all.
#include "core/host_api.h"
#include "input/shortcut_rebuild.h"

namespace zv {
namespace {

// The tokens' lengths in bytes: a String equal to a token has its bytes, so a value of
// any other length is passed over without being read further (most of a dictionary: the
// tokens are key names, its values whole phrases).
struct Lengths {
  uint64_t short_ones = 0;  // bit n: a needed token of n bytes (n < 64)
  bool long_ones = false;   // a needed token of 64 bytes or more
};

struct Pass {
  Rebuild* rebuild;
  Lengths lengths;
  bool gave_up;  // a value whose == may be its own: only the dictionary can answer
};

void note_length(Lengths& lengths, size_t n) {
  if (n < 64) lengths.short_ones |= uint64_t{1} << n;
  else lengths.long_ones = true;
}

bool has_length(const Lengths& lengths, long n) {
  return n < 64 ? ((lengths.short_ones >> n) & 1) != 0 : lengths.long_ones;
}

// Values never equal to a String: nil, true, false, Integers, Floats and Symbols whose
// class's == is Ruby's own (a plug-in may redefine Integer#==; none of these values can
// have a singleton class).
bool never_equals_a_string(VALUE value) {
  static const ID id_eq = rb_intern("==");
  bool plain_kind = SPECIAL_CONST_P(value) || RB_TYPE_P(value, T_FLOAT) || RB_TYPE_P(value, T_BIGNUM) ||
                    RB_TYPE_P(value, T_SYMBOL);
  return plain_kind && rb_method_basic_definition_p(CLASS_OF(value), id_eq);
}

// A String value of a needed token's length: the only token it can equal is the one
// with its bytes, and String#== says whether it does. The first key so found is the
// token's.
__attribute__((noinline)) int answer_candidate(VALUE key, VALUE value, Pass& pass) {
  Rebuild& r = *pass.rebuild;
  std::string_view bytes(RSTRING_PTR(value), static_cast<size_t>(RSTRING_LEN(value)));
  uint32_t t = r.token_index.find(0, bytes);
  if (t == TextIndex::kNone || !r.tokens[t].needed || r.tokens[t].answered) return ST_CONTINUE;
  VALUE token = rb_ary_entry(r.token_values, t);
  if (NIL_P(token)) {
    token = token_string(r, t);
    rb_ary_store(r.token_values, t, token);
  }
  if (!RTEST(rb_str_equal(value, token))) return ST_CONTINUE;
  r.tokens[t].answered = true;
  rb_ary_store(r.token_values, t, key);
  return ST_CONTINUE;
}

// A value that is no plain String: passed over when it can never equal a String, else
// the pass gives up.
__attribute__((noinline)) int answer_other(VALUE value, Pass& pass) {
  if (never_equals_a_string(value)) return ST_CONTINUE;
  pass.gave_up = true;
  return ST_STOP;
}

// Called for each of the dictionary's entries: what most of them take (a String of
// another length than any token's) is a few loads, with nothing to save or restore.
int answer_tokens(VALUE key, VALUE value, VALUE data) {
  Pass& pass = *reinterpret_cast<Pass*>(data);
  // A String exactly (an object whose class is String is one): one with a singleton
  // class may have an == of its own.
  if (!SPECIAL_CONST_P(value) && RBASIC(value)->klass == rb_cString) {
    return has_length(pass.lengths, RSTRING_LEN(value)) ? answer_candidate(key, value, pass) : ST_CONTINUE;
  }
  return answer_other(value, pass);
}

// Whether the pass's answers are the reverse lookup's (see the top of the file).
bool answers_as_hash_key(VALUE dictionary, ID reverse) {
  static const ID id_eq = rb_intern("==");
  if (SPECIAL_CONST_P(dictionary) || CLASS_OF(dictionary) != rb_cHash) return false;
  return rb_method_basic_definition_p(rb_cHash, reverse) && rb_method_basic_definition_p(rb_cString, id_eq);
}

// The effect of a token the pass found no key for: its own text's.
TokenEffect effect_of_own_text(Rebuild& r, uint32_t t) {
  TokenEffect effect;
  if (effect_of_ascii(r.tokens[t].text, effect)) return effect;
  VALUE text = token_string(r, t);
  effect = effect_of_value(text, r.text);
  RB_GC_GUARD(text);
  return effect;
}

// The dictionary's own answer for the token, or the token itself when it has none.
TokenEffect effect_by_asking(Rebuild& r, uint32_t t) {
  VALUE text = token_string(r, t);
  VALUE english = rb_funcall(r.dictionary, r.reverse, 1, text);
  TokenEffect effect = effect_of_value(NIL_P(english) ? text : english, r.text);
  RB_GC_GUARD(text);
  RB_GC_GUARD(english);
  return effect;
}

}  // namespace

bool answer_in_one_pass(Rebuild& r) {
  if (!answers_as_hash_key(r.dictionary, r.reverse)) return false;
  Pass pass = {&r, Lengths(), false};
  long places = static_cast<long>(r.tokens.size());
  r.token_values = rb_ary_new2(places);
  if (places > 0) rb_ary_store(r.token_values, places - 1, Qnil);  // nil up to there
  for (const Token& token : r.tokens) {
    if (token.needed) note_length(pass.lengths, token.text.size());
  }
  rb_hash_foreach(r.dictionary, ZV_HASH_FOREACH_FN(answer_tokens), reinterpret_cast<VALUE>(&pass));
  return !pass.gave_up;
}

const TokenEffect& effect_of_token(Rebuild& r, uint32_t t) {
  if (!r.tokens[t].known) {
    TokenEffect effect;
    if (!r.in_one_pass) effect = effect_by_asking(r, t);
    else if (r.tokens[t].answered) effect = effect_of_value(rb_ary_entry(r.token_values, t), r.text);
    else effect = effect_of_own_text(r, t);
    r.tokens[t].effect = effect;
    r.tokens[t].known = true;
  }
  return r.tokens[t].effect;
}

}  // namespace zv
