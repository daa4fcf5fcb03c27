// The one way into the Ruby and Win32 headers. The C++ standard headers come first:
// on Windows, ruby.h defines macros for POSIX names (read, write, close, ...) that
// would break them. ruby.h must precede windows.h (it includes winsock2.h itself).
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

// rb_rescue2 and rb_hash_foreach took untyped (ANYARGS) functions until Ruby 2.7 and
// typed ones since.
#if RUBY_API_VERSION_MAJOR > 2 || (RUBY_API_VERSION_MAJOR == 2 && RUBY_API_VERSION_MINOR >= 7)
#define ZV_RESCUE_BODY(f) (f)
#define ZV_RESCUE_HANDLER(f) (f)
#define ZV_HASH_FOREACH_FN(f) (f)
#else
#define ZV_RESCUE_BODY(f) reinterpret_cast<VALUE (*)(ANYARGS)>(f)
#define ZV_RESCUE_HANDLER(f) reinterpret_cast<VALUE (*)(ANYARGS)>(f)
#define ZV_HASH_FOREACH_FN(f) reinterpret_cast<int (*)(ANYARGS)>(f)
#endif
