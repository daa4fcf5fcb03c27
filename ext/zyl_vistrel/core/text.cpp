#include "core/text.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <new>

namespace zv {
namespace {

bool is_high_surrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Bytes of a code point in UTF-8.
long utf8_length(unsigned code_point) {
  if (code_point < 0x80) return 1;
  if (code_point < 0x800) return 2;
  if (code_point < 0x10000) return 3;
  return 4;
}

char* put_utf8(char* out, unsigned cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Reads the code point at text[i], advancing i past it; a lone surrogate is returned
// as itself.
unsigned next_code_point(const wchar_t* text, size_t units, size_t& i) {
  unsigned unit = static_cast<unsigned>(text[i++]);
  if (is_high_surrogate(unit) && i < units && is_low_surrogate(text[i])) {
    unsigned low = static_cast<unsigned>(text[i++]);
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  return unit;
}

// Whether the encoding's code points are Unicode scalar values.
bool has_unicode_code_points(rb_encoding* enc) {
  return rb_enc_unicode_p(enc) || enc == rb_usascii_encoding() || enc == rb_ascii8bit_encoding();
}

// "UTF-16" and "UTF-32" (without an order in the name) may begin with a byte order
// mark, which gives the order of the rest and is no character of the text.
bool begins_with_byte_order_mark(VALUE value, rb_encoding* enc) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(RSTRING_PTR(value));
  long n = RSTRING_LEN(value);
  const char* name = rb_enc_name(enc);
  if (std::strcmp(name, "UTF-16") == 0) {
    return n >= 2 && ((p[0] == 0xFE && p[1] == 0xFF) || (p[0] == 0xFF && p[1] == 0xFE));
  }
  if (std::strcmp(name, "UTF-32") == 0) {
    return n >= 4 && ((p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF) ||
                      (p[0] == 0xFF && p[1] == 0xFE && p[2] == 0 && p[3] == 0));
  }
  return false;
}

}  // namespace

size_t put_utf8_units(const wchar_t* text, size_t units, char* out) {
  char* start = out;
  for (size_t i = 0; i < units;) out = put_utf8(out, next_code_point(text, units, i));
  return static_cast<size_t>(out - start);
}

VALUE to_ruby_string(const wchar_t* text) {
  rb_encoding* utf8 = rb_utf8_encoding();
  size_t units = wcslen(text);
  long bytes = 0;
  for (size_t i = 0; i < units;) {
    unsigned cp = next_code_point(text, units, i);
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      rb_enc_uint_chr(cp, utf8);  // Ruby's own RangeError for the invalid code point
      rb_raise(rb_eRangeError, "invalid codepoint 0x%X in UTF-8", cp);
    }
    bytes += utf8_length(cp);
  }
  VALUE result = rb_enc_str_new(nullptr, bytes, utf8);
  put_utf8_units(text, units, RSTRING_PTR(result));
  return result;
}

VALUE to_ruby_utf8(const wchar_t* text, int count) {
  // ASCII, the usual case of key and menu texts, is its own UTF-8.
  int ascii = 0;
  while (ascii < count && static_cast<unsigned>(text[ascii]) < 0x80) ++ascii;
  if (count > 0 && ascii == count) {
    VALUE result = rb_enc_str_new(nullptr, count, rb_utf8_encoding());
    char* out = RSTRING_PTR(result);
    for (int i = 0; i < count; ++i) out[i] = static_cast<char>(text[i]);
    return result;
  }
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text, count, nullptr, 0, nullptr, nullptr);
  if (bytes == 0) return Qnil;
  // Converted straight into the new String: no buffer of our own to lose if Ruby raises.
  VALUE result = rb_enc_str_new(nullptr, bytes, rb_utf8_encoding());
  if (WideCharToMultiByte(CP_UTF8, 0, text, count, RSTRING_PTR(result), bytes, nullptr,
                          nullptr) == 0) {
    return Qnil;
  }
  return result;
}

wchar_t* from_ruby_string(VALUE value) {
  StringValue(value);
  rb_encoding* enc = rb_enc_get(value);
  // Ruby's transcoder reads a byte order mark and drops it.
  if (!has_unicode_code_points(enc) || begins_with_byte_order_mark(value, enc)) {
    rb_encoding* utf8 = rb_utf8_encoding();
    value = rb_str_encode(value, rb_enc_from_encoding(utf8), 0, Qnil);
    enc = utf8;
  }
  const char* begin = RSTRING_PTR(value);
  const char* end = begin + RSTRING_LEN(value);

  // Valid UTF-8 (Ruby knows, and keeps the answer with the String) goes through the
  // system's converter, which gives the same units faster.
  int coderange = rb_enc_str_coderange(value);
  if (enc == rb_utf8_encoding() &&
      (coderange == ENC_CODERANGE_7BIT || coderange == ENC_CODERANGE_VALID) &&
      RSTRING_LEN(value) < INT_MAX) {
    int length = static_cast<int>(RSTRING_LEN(value));
    int units = length == 0 ? 0 : MultiByteToWideChar(CP_UTF8, 0, begin, length, nullptr, 0);
    if (length == 0 || units > 0) {
      wchar_t* result = new (std::nothrow) wchar_t[units + 1];
      if (result == nullptr) rb_memerror();
      if (units > 0) MultiByteToWideChar(CP_UTF8, 0, begin, length, result, units);
      result[units] = L'\0';
      RB_GC_GUARD(value);
      return result;
    }
  }

  // Count first: the decoder raises on invalid bytes, and nothing is allocated yet.
  size_t units = 0;
  for (const char* p = begin; p < end;) {
    int length = 0;
    unsigned cp = rb_enc_codepoint_len(p, end, &length, enc);
    units += cp > 0xFFFF ? 2 : 1;
    p += length;
  }

  wchar_t* result = new (std::nothrow) wchar_t[units + 1];
  if (result == nullptr) rb_memerror();
  wchar_t* out = result;
  for (const char* p = begin; p < end;) {
    int length = 0;
    unsigned cp = rb_enc_codepoint_len(p, end, &length, enc);  // valid: checked above
    if (cp > 0xFFFF) {
      cp -= 0x10000;
      *out++ = static_cast<wchar_t>(0xD800 + (cp >> 10));
      *out++ = static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *out++ = static_cast<wchar_t>(cp);
    }
    p += length;
  }
  *out = L'\0';
  RB_GC_GUARD(value);
  return result;
}

}  // namespace zv
