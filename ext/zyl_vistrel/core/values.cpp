/*
 * Converts Ruby arguments to native handles and integers, and handles back to Ruby. The window and
 * menu converters share handle_value, then ask the system whether a non-null handle exists. Bad
 * values leave by a Ruby exception, so call these before creating C++ objects with destructors.
 */
#include "core/values.h"

namespace zv {
namespace {

// nil is the null handle; everything else goes through Ruby's own conversion.
void* handle_value(VALUE value) {
  if (NIL_P(value)) return nullptr;
  return reinterpret_cast<void*>(static_cast<uintptr_t>(NUM2ULL(value)));
}

}  // namespace

HWND to_window_handle(VALUE value) {
  HWND window = static_cast<HWND>(handle_value(value));
  if (window != nullptr && !IsWindow(window)) raise_error(Error::invalid_window_handle);
  return window;
}

HMENU to_menu_handle(VALUE value) {
  HMENU menu = static_cast<HMENU>(handle_value(value));
  if (menu != nullptr && !IsMenu(menu)) raise_error(Error::invalid_menu_handle);
  return menu;
}

HANDLE to_raw_handle(VALUE value) {
  return handle_value(value);
}

int to_int32(VALUE value) {
  if (FIXNUM_P(value)) {
    long n = FIX2LONG(value);
    if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
  }
  return NUM2INT(value);
}

uint32_t to_uint32(VALUE value) {
  // Keeps the low 32 bits: -1 gives 4294967295.
  if (FIXNUM_P(value)) return static_cast<uint32_t>(FIX2LONG(value));
  return static_cast<uint32_t>(NUM2ULONG(value));
}

bool is_observer_object(VALUE value) {
  // Tests the built-in type tag, not the class: an instance of a String subclass is still T_STRING
  // and is refused.
  switch (rb_type(value)) {
    case T_OBJECT:
    case T_CLASS:
    case T_MODULE:
      return true;
    default:
      return false;
  }
}

void check_observer_object(VALUE value) {
  if (!is_observer_object(value)) raise_error(Error::invalid_observer_object);
}

VALUE from_handle(const void* handle) {
  if (handle == nullptr) return Qnil;
  return rb_ull2inum(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle)));
}

}  // namespace zv
