// The simulated windows' layout: each docked child along its edge of the parent's
// client area, in Z order (the first child takes the outermost place), and the fill
// child in what is left, as a frame lays out its bars and view on WM_SIZE.
#include "host_sim.h"

namespace host_sim {
namespace {

const wchar_t kDockProperty[] = L"HostSim.Dock";

}  // namespace

void set_dock(HWND window, Dock dock) {
  SetPropW(window, kDockProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(dock)));
}

Dock dock_of(HWND window) {
  return static_cast<Dock>(reinterpret_cast<uintptr_t>(GetPropW(window, kDockProperty)));
}

void clear_dock(HWND window) { RemovePropW(window, kDockProperty); }

void lay_out_children(HWND parent) {
  RECT free;
  GetClientRect(parent, &free);
  HWND fill = nullptr;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // The child's own style bit, so that a hidden frame lays out as a shown one would.
    if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(child, &r);
    int width = r.right - r.left, height = r.bottom - r.top;
    switch (dock_of(child)) {
      case Dock::top:
        MoveWindow(child, free.left, free.top, free.right - free.left, height, TRUE);
        free.top += height;
        break;
      case Dock::bottom:
        MoveWindow(child, free.left, free.bottom - height, free.right - free.left, height, TRUE);
        free.bottom -= height;
        break;
      case Dock::left:
        MoveWindow(child, free.left, free.top, width, free.bottom - free.top, TRUE);
        free.left += width;
        break;
      case Dock::right:
        MoveWindow(child, free.right - width, free.top, width, free.bottom - free.top, TRUE);
        free.right -= width;
        break;
      case Dock::fill:
        fill = child;
        break;
      case Dock::none:
        break;
    }
  }
  if (fill) {
    MoveWindow(fill, free.left, free.top, free.right - free.left, free.bottom - free.top, TRUE);
  }
}

Dock dock_arg(VALUE symbol) {
  static const struct {
    const char* name;
    Dock dock;
  } kDocks[] = {
      {"none", Dock::none}, {"top", Dock::top},     {"bottom", Dock::bottom},
      {"left", Dock::left}, {"right", Dock::right}, {"fill", Dock::fill},
  };
  Check_Type(symbol, T_SYMBOL);
  ID id = SYM2ID(symbol);
  for (const auto& d : kDocks) {
    if (id == rb_intern(d.name)) return d.dock;
  }
  rb_raise(rb_eArgError, "unknown dock %s", rb_id2name(id));
}

}  // namespace host_sim
