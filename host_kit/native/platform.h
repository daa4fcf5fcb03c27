// The kit's one way into the Ruby and Win32 headers. The C++ standard headers come
// first: on Windows, ruby.h defines macros for POSIX names (read, write, close, ...)
// that would break them. ruby.h must precede windows.h (it includes winsock2.h itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <ruby.h>
#include <ruby/encoding.h>
#include <ruby/version.h>

#include <windows.h>
