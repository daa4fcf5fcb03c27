#include "host/viewport_rect.h"

#include "host/discovery.h"
#include "host/host_state.h"

namespace zv {

// The window system maps the client area itself, rather than the frame being worked out
// from the window's styles: so the frame the window really has counts, also right after
// a style change, before the frame is recomputed, and when the window is too small to
// hold all of its frame.
ScreenRect viewport_screen_rect() {
  ensure_viewport();
  HWND viewport = host.viewport;
  RECT client = {};
  if (!GetClientRect(viewport, &client)) return ScreenRect{0, 0, 0, 0};
  MapWindowPoints(viewport, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  return ScreenRect{client.left, client.top, client.right, client.bottom};
}

}  // namespace zv
