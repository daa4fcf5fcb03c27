#include "layout/full_screen.h"

#include "core/gdi_holders.h"
#include "core/values.h"
#include "host/full_screen_style.h"
#include "host/host_state.h"

namespace zv {
namespace {

// The borderless style the window is given (the framed one it comes back with is
// kWindowedBaseStyle): no caption, no frame, not visible until the final positioning
// shows it, and marked maximised.
const uint64_t kFullScreenStyle = 0x0503C000;
const uint64_t kFullScreenExStyle = 0;
const uint64_t kMaximizeBit = WS_MAXIMIZE;

const COLORREF kDarkPaint = RGB(16, 16, 16);

// The final positioning: always to the top of the Z order and with the frame worked out
// again; on leaving the window keeps the size and place its placement gave it.
const UINT kEnterFlags = SWP_NOCOPYBITS | SWP_SHOWWINDOW | SWP_FRAMECHANGED;
const UINT kLeaveFlags = kEnterFlags | SWP_NOMOVE | SWP_NOSIZE;

enum RestoreMode { kRestoreNormal = 0, kRestoreMaximized = 1 };
enum MonitorMode { kNearestMonitor = 1, kAllMonitors = 2 };

uint64_t main_window_style() {
  return static_cast<uint64_t>(GetWindowLongPtrW(host.main_window, GWL_STYLE));
}

// What the window will get: the styles to set, in that order (extended style first).
struct StyleChange {
  uint64_t ex_style;
  uint64_t style;
};

// Entering saves the placement and the style to come back to: the windowed base style
// with only the maximised bit of the window's own style.
StyleChange prepare_entry() {
  uint64_t style = main_window_style();
  host.full_screen.placement.length = sizeof(WINDOWPLACEMENT);
  host.full_screen.style = kWindowedBaseStyle | (style & kMaximizeBit);
  GetWindowPlacement(host.main_window, &host.full_screen.placement);
  return {kFullScreenExStyle, kFullScreenStyle};
}

// Leaving with restore mode 0 or 1 overrides the saved show state, in the style and in
// the saved placement alike.
StyleChange prepare_leave(int restore_mode) {
  StyleChange change = {host.full_screen.ex_style, host.full_screen.style};
  WINDOWPLACEMENT& saved = host.full_screen.placement;
  if (restore_mode == kRestoreNormal) {
    change.style &= ~kMaximizeBit;
    saved.flags = 0;
    saved.showCmd = SW_SHOWNORMAL;
  } else if (restore_mode == kRestoreMaximized) {
    change.style |= kMaximizeBit;
    saved.flags = WPF_RESTORETOMAXIMIZED;
    saved.showCmd = SW_SHOWMAXIMIZED;
  }
  return change;
}

// The placement a leave gives the window, in `placement`; false when there is none. A
// leave that finds no placement of ours (the caption went some other way before any
// entry) never hands the system the empty record (a zero normal rectangle, and SW_HIDE
// unless a restore mode set the show command): the window stays where it is. With
// restore mode 1 it is maximised from there, its normal rectangle the one it has now
// (read before the style changes, while the placement is still the window's own).
//
// A placement that maximises the window, saved or made here, goes with a style without
// the maximised bit: the system leaves a window already marked maximised at its size
// (here the full-screen rectangle, its frame now inside the screen), while one it
// maximises itself gets what a user maximising it gets, the work area of its monitor
// with the frame outside it; the placement's show command sets the bit as it does so.
bool leave_placement(HWND window, int restore_mode, StyleChange& change,
                     WINDOWPLACEMENT& placement) {
  if (host.full_screen.placement.length != 0) {
    placement = host.full_screen.placement;
  } else {
    if (restore_mode != kRestoreMaximized) return false;
    placement = WINDOWPLACEMENT();
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) return false;
    placement.flags = WPF_RESTORETOMAXIMIZED;
    placement.showCmd = SW_SHOWMAXIMIZED;
  }
  if (placement.showCmd == SW_SHOWMAXIMIZED) change.style &= ~kMaximizeBit;
  return true;
}

// Covers the client area in dark grey, so that the frame change does not flash the old
// content. A window without a client rectangle (no main window) is not painted: GetDC
// of the null handle would be the whole screen's.
void paint_client_dark(HWND window) {
  RECT client = {};
  if (!GetClientRect(window, &client)) return;
  UniqueWindowDc dc(window);
  UniqueBrush brush(CreateSolidBrush(kDarkPaint));
  if (dc.get() && brush.get()) FillRect(dc.get(), &client, brush.get());
}

void apply_styles(HWND window, const StyleChange& change) {
  LockWindowUpdate(window);
  SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(change.ex_style));
  SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(change.style));
  LockWindowUpdate(nullptr);
}

BOOL CALLBACK widen_to_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  RECT& bounds = *reinterpret_cast<RECT*>(data);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  const RECT& r = info.rcMonitor;
  if (r.left < bounds.left) bounds.left = r.left;
  if (r.top < bounds.top) bounds.top = r.top;
  if (r.right > bounds.right) bounds.right = r.right;
  if (r.bottom > bounds.bottom) bounds.bottom = r.bottom;
  return TRUE;
}

RECT target_rect(int monitor_mode) {
  RECT r = {0, 0, 0, 0};
  if (monitor_mode == kAllMonitors) {
    EnumDisplayMonitors(nullptr, nullptr, widen_to_monitor, reinterpret_cast<LPARAM>(&r));
  } else if (monitor_mode == kNearestMonitor) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(host.main_window, MONITOR_DEFAULTTONEAREST), &info);
    r = info.rcMonitor;
  } else {
    r.right = GetSystemMetrics(SM_CXSCREEN);
    r.bottom = GetSystemMetrics(SM_CYSCREEN);
  }
  return r;
}

SIZE client_size(HWND window) {
  RECT r = {};
  GetClientRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

VALUE sketchup_switch_full_screen(int argc, VALUE* argv, VALUE) {
  check_argument_count(argc, Error::expected_1_to_3_arguments);
  bool enter = to_bool(argv[0]);
  int restore_mode = argc > 1 ? to_int32(argv[1]) : 2;
  int monitor_mode = argc > 2 ? to_int32(argv[2]) : kNearestMonitor;
  return from_bool(switch_full_screen_window(enter, restore_mode, monitor_mode));
}

VALUE sketchup_is_full_screen(VALUE) {
  return from_bool(is_main_window_full_screen());
}

}  // namespace

// A host without a main window is not full screen: the null window's style of 0 has no
// caption bits, but there is no window to be full screen.
bool is_main_window_full_screen() {
  return IsWindow(host.main_window) && !has_caption(main_window_style());
}

bool switch_full_screen_window(bool enter, int restore_mode, int monitor_mode) {
  HWND window = host.main_window;
  if (IsIconic(window) == TRUE) ShowWindow(window, SW_RESTORE);

  // Already in the state asked for: nothing is saved and no style changes, so the state
  // saved at the first entry survives a second one.
  if (is_main_window_full_screen() != enter) {
    StyleChange change = enter ? prepare_entry() : prepare_leave(restore_mode);
    WINDOWPLACEMENT placement;
    bool place = !enter && leave_placement(window, restore_mode, change, placement);
    paint_client_dark(window);
    apply_styles(window, change);
    if (place) SetWindowPlacement(window, &placement);
  }

  RECT target = target_rect(monitor_mode);
  SIZE before = client_size(window);
  SetWindowPos(window, nullptr, target.left, target.top, target.right - target.left,
               target.bottom - target.top, enter ? kEnterFlags : kLeaveFlags);
  SIZE after = client_size(window);
  return before.cx != after.cx || before.cy != after.cy;
}

void define_full_screen_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "switch_full_screen",
                            RUBY_METHOD_FUNC(sketchup_switch_full_screen), -1);
  rb_define_module_function(sketchup_module, "is_full_screen?",
                            RUBY_METHOD_FUNC(sketchup_is_full_screen), 0);
}

}  // namespace zv
