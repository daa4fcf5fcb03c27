// How the kit's Ruby arguments become native values and back: handles, 32- and 64-bit
// integers, booleans and texts. The kit's own few rules; it shares none with the code
// under test.
#pragma once

#include "platform.h"

namespace host_sim {

// --- Arguments ------------------------------------------------------------------------

// A handle: nil is the null handle, anything else an Integer of its unsigned 64-bit
// value (Ruby's NUM2ULL: TypeError for a non-numeric value, a negative Integer gives
// its two's-complement bit pattern). No existence test.
inline HANDLE handle_arg(VALUE value) {
  if (NIL_P(value)) return nullptr;
  return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(NUM2ULL(value)));
}
inline HWND window_arg(VALUE value) { return static_cast<HWND>(handle_arg(value)); }
inline HMENU menu_arg(VALUE value) { return static_cast<HMENU>(handle_arg(value)); }

// A 32-bit signed integer: a Fixnum in range directly, anything else by Ruby's NUM2INT
// (a Float is truncated; TypeError for nil or a non-numeric value, RangeError out of
// range).
inline int to_int32(VALUE value) {
  if (FIXNUM_P(value)) {
    long n = FIX2LONG(value);
    if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
  }
  return NUM2INT(value);
}
// A 32-bit unsigned integer (style bits, messages, colours): a Fixnum by its low 32
// bits, anything else by Ruby's NUM2ULONG (TypeError for a non-numeric value,
// RangeError out of range).
inline uint32_t to_uint32(VALUE value) {
  if (FIXNUM_P(value)) return static_cast<uint32_t>(FIX2LONG(value));
  return static_cast<uint32_t>(NUM2ULONG(value));
}
// 64-bit integers by Ruby's NUM2LL and NUM2ULL (as above, TypeError and RangeError).
inline int64_t to_int64(VALUE value) { return NUM2LL(value); }
inline uint64_t to_uint64(VALUE value) { return NUM2ULL(value); }

// --- Results --------------------------------------------------------------------------

// A handle as an Integer of its unsigned 64-bit value; nil for the null handle.
inline VALUE from_handle(const void* handle) {
  if (handle == nullptr) return Qnil;
  return rb_ull2inum(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle)));
}
inline VALUE window_value(HWND window) { return from_handle(window); }
inline VALUE from_bool(bool value) { return value ? Qtrue : Qfalse; }

// --- Texts ----------------------------------------------------------------------------

// A Ruby String of UTF-16LE units and a terminator: the kit's texts stay owned by Ruby,
// so a raising conversion leaks nothing. Keep the String alive (RB_GC_GUARD) while its
// pointer is in use.
inline VALUE wide_string(VALUE text) {
  VALUE wide = rb_str_encode(StringValue(text), rb_str_new_cstr("UTF-16LE"), 0, Qnil);
  wide = rb_str_dup(wide);
  rb_str_cat(wide, "\0\0", 2);
  return wide;
}
inline const wchar_t* wide_ptr(VALUE wide) {
  return reinterpret_cast<const wchar_t*>(RSTRING_PTR(wide));
}
// A UTF-8 String of `count` UTF-16 units, converted by Ruby's own transcoder.
inline VALUE utf8_string(const wchar_t* text, int count) {
  VALUE wide = rb_enc_str_new(reinterpret_cast<const char*>(text), count * 2,
                              rb_enc_find("UTF-16LE"));
  return rb_str_encode(wide, rb_str_new_cstr("UTF-8"), 0, Qnil);
}

}  // namespace host_sim
