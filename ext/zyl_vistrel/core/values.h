// How Ruby values become native values and back. Each Ruby-facing function names the
// rule per argument; the rules are written once, here.
#pragma once

#include "core/errors.h"
#include "core/text.h"

namespace zv {

// --- Arguments ------------------------------------------------------------------

// nil or an Integer-convertible value (NUM2ULL). A non-null handle must name an
// existing window, else TypeError "Given handle does not reference a valid window!".
HWND to_window_handle(VALUE value);
// As to_window_handle, for menus ("... a valid menu!").
HMENU to_menu_handle(VALUE value);
// As above with no existence test.
HANDLE to_raw_handle(VALUE value);

// A 32-bit signed integer: a Fixnum directly, anything else by Ruby's NUM2INT
// (a Float is truncated; TypeError for nil, RangeError out of range).
int to_int32(VALUE value);
// Ruby's own conversions, raising TypeError for a non-numeric value and RangeError for
// one out of range: unsigned 32-bit (NUM2ULONG), signed 64-bit (NUM2LL), unsigned
// 64-bit (NUM2ULL: a negative Integer gives its two's-complement bit pattern).
uint32_t to_uint32(VALUE value);
inline int64_t to_int64(VALUE value) { return NUM2LL(value); }
inline uint64_t to_uint64(VALUE value) { return NUM2ULL(value); }
// A String of at least one byte gives its first byte; anything else the low 8 bits of
// its int32 conversion (NUM2CHR).
inline uint8_t to_byte(VALUE value) { return static_cast<uint8_t>(NUM2CHR(value)); }

// False for nil and false, true otherwise.
inline bool to_bool(VALUE value) { return RTEST(value); }

// Whether a value may be registered as an observer: an instance of a class of its
// own, a class or a module. Everything built in (nil, numbers, strings, ...) fails.
bool is_observer_object(VALUE value);
// Raises "Expected a class, a module, or a class instance!" unless it is.
void check_observer_object(VALUE value);

// --- Results ----------------------------------------------------------------------

// A handle as an Integer of its unsigned 64-bit value; nil for the null handle.
VALUE from_handle(const void* handle);
inline VALUE from_int32(int value) { return rb_int2inum(value); }
inline VALUE from_uint32(unsigned int value) { return rb_uint2inum(value); }
inline VALUE from_int64(long long value) { return rb_ll2inum(value); }
inline VALUE from_bool(bool value) { return value ? Qtrue : Qfalse; }
// A Win32 BOOL counts as true only when it is exactly TRUE (1).
inline VALUE from_exact_true(BOOL result) { return result == TRUE ? Qtrue : Qfalse; }

}  // namespace zv
