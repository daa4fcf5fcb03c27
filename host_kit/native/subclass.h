// The kit's subclasses: a procedure of the kit's put in front of whatever procedure a
// window has, handing messages on to the one it replaced. One record for all of them:
// the replaced procedure per window and per subclass procedure; each subclass keeps
// what else it needs (its colours, its answer, what reached it) itself.
#pragma once

#include "platform.h"

namespace host_sim {

// Puts `procedure` over the window's procedure and keeps the one it replaced; false
// (nothing changed) when the window has this subclass already.
bool subclass_window(HWND window, WNDPROC procedure);
// Whether the window has this subclass.
bool has_subclass(HWND window, WNDPROC procedure);
// The procedure that `procedure` replaced on the window; null when it has none.
WNDPROC replaced_procedure(HWND window, WNDPROC procedure);
// Hands a message on to the procedure `procedure` replaced (DefWindowProcW when the
// window has no such subclass) and forgets the window at WM_NCDESTROY. The one way on
// for every subclass procedure of the kit.
LRESULT pass_on(WNDPROC procedure, HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
// Puts back the procedure `procedure` replaced, whatever sits on the window now (as a
// subclass that knows nothing of later ones does), and forgets it; false when the
// window has no such subclass.
bool unsubclass_window(HWND window, WNDPROC procedure);

}  // namespace host_sim
