// Every message the library raises to Ruby, with its exception class.
#pragma once

#include "core/platform.h"

namespace zv {

enum class Error {
  // ArgumentError: the counts accepted by variable-count functions.
  expected_0_to_1_arguments,
  expected_1_to_2_arguments,
  expected_1_to_3_arguments,
  expected_2_to_3_arguments,
  expected_3_to_4_arguments,
  // TypeError
  invalid_window_handle,
  invalid_menu_handle,
  invalid_observer_object,
  container_out_of_range_1_to_8,
  container_out_of_range_1_to_6,
};

// Raises the message with its class. Never returns: call it only where no C++ object
// with a destructor is alive in the frames between here and Ruby.
[[noreturn]] void raise_error(Error error);

// For functions of variable arity: raises the matching "Wrong number of arguments!"
// message unless argc lies in the range that `expected` names.
void check_argument_count(int argc, Error expected);

}  // namespace zv
