// Where the Ruby C APIs the library is built against differ (2.7 in the hosts of 2021
// to 2023, 3.x since), one definition each. Included by platform.h after ruby.h.
#pragma once

#include <ruby.h>
#include <ruby/version.h>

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
