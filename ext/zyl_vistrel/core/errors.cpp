/*
 * Turns an Error value into a Ruby exception by looking it up in one constant table. Both public
 * functions go through entry: raise_error takes the class and text from the row, while
 * check_argument_count compares argc with the row's bounds and raises from the same row. Limits
 * and wording therefore stand side by side and must be changed together.
 */
#include "core/errors.h"

namespace zv {
namespace {

struct ErrorEntry {
  Error error;
  // The address of Ruby's global, dereferenced only when raising, so the table holds no copy of
  // the class.
  VALUE* exception_class;
  int min_arguments;  // for the argument count messages; -1 otherwise
  int max_arguments;
  const char* message;
};

const ErrorEntry kErrors[] = {
  {Error::expected_0_to_1_arguments, &rb_eArgError, 0, 1,
   "Wrong number of arguments! Expected 0..1 arguments."},
  {Error::expected_1_to_2_arguments, &rb_eArgError, 1, 2,
   "Wrong number of arguments! Expected 1..2 arguments."},
  {Error::expected_1_to_3_arguments, &rb_eArgError, 1, 3,
   "Wrong number of arguments! Expected 1..3 arguments."},
  {Error::expected_2_to_3_arguments, &rb_eArgError, 2, 3,
   "Wrong number of arguments! Expected 2..3 arguments."},
  {Error::expected_3_to_4_arguments, &rb_eArgError, 3, 4,
   "Wrong number of arguments! Expected 3..4 arguments."},
  {Error::invalid_window_handle, &rb_eTypeError, -1, -1,
   "Given handle does not reference a valid window!"},
  {Error::invalid_menu_handle, &rb_eTypeError, -1, -1,
   "Given handle does not reference a valid menu!"},
  {Error::invalid_observer_object, &rb_eTypeError, -1, -1,
   "Expected a class, a module, or a class instance!"},
  {Error::container_out_of_range_1_to_8, &rb_eTypeError, -1, -1,
   "Argument 1 is out of range! Expected an Integer between 1 and 8, inclusive."},
  {Error::container_out_of_range_1_to_6, &rb_eTypeError, -1, -1,
   "Argument 1 is out of range! Expected an Integer value between 1 and 6, inclusive."},
};

const ErrorEntry& entry(Error error) {
  for (const ErrorEntry& e : kErrors) {
    if (e.error == error) return e;
  }
  return kErrors[0];  // unreachable: every Error has an entry
}

}  // namespace

void raise_error(Error error) {
  const ErrorEntry& e = entry(error);
  rb_raise(*e.exception_class, "%s", e.message);
}

void check_argument_count(int argc, Error expected) {
  const ErrorEntry& e = entry(expected);
  // With expected_1_to_2_arguments, 1 and 2 pass while 0 and 3 raise. A TypeError row, bounded by
  // -1, would reject every real count.
  if (argc < e.min_arguments || argc > e.max_arguments) raise_error(expected);
}

}  // namespace zv
