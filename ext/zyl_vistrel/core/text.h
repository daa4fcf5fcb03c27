// Text between Windows wide strings (UTF-16) and Ruby strings (always UTF-8 here).
#pragma once

#include "core/platform.h"

namespace zv {

// A new UTF-8 String of the NUL-terminated wide string's characters; a surrogate pair
// is one character, a lone surrogate raises Ruby's RangeError for an invalid code
// point. The text is neither consumed nor freed.
VALUE to_ruby_string(const wchar_t* text);

// The first `count` units through WideCharToMultiByte(CP_UTF8). nil when the
// conversion gives nothing (which includes a count of 0).
VALUE to_ruby_utf8(const wchar_t* text, int count);

// The `units` of the wide text as UTF-8 into `out`, which has room for three bytes a
// unit; a lone surrogate becomes the three bytes of its own code point, so that texts
// that differ stay different. The bytes written.
size_t put_utf8_units(const wchar_t* text, size_t units, char* out);

// A new NUL-terminated wide string of a String (or a value with to_str): TypeError for
// anything else, ArgumentError for bytes invalid in the string's encoding. Strings in
// encodings whose code points are not Unicode's are transcoded to UTF-8 first. The
// caller owns the result and frees it with delete[] (see WideText).
wchar_t* from_ruby_string(VALUE value);

// Owns a from_ruby_string result. Create it only after every Ruby call that may raise.
using WideText = std::unique_ptr<wchar_t[]>;

}  // namespace zv
