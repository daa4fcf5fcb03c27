// Whether the process is ending and the library with it. From then on the window
// procedures of the library must not touch its containers (their destructors are about
// to run or have run) or Ruby (whose VM may be gone): the system still destroys the
// process's windows after the library's own teardown, and sends them their last messages.
#pragma once

namespace zv {

extern volatile bool library_unloading;

}  // namespace zv
