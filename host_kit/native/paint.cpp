// Painting for pictures of the simulated host on a real screen: a procedure put in
// front of a window's own fills its client area with one colour and writes a label in
// the middle, so that each kind of window shows as itself. The two painting messages
// are recorded as the window's own procedure records them; every other message goes
// on to that procedure.
#include "host_sim.h"

#include <string>

namespace host_sim {
namespace {

struct Painting {
  HBRUSH brush;
  std::wstring label;
};

std::map<HWND, Painting> paintings;

const COLORREF kLabelColor = RGB(0x28, 0x28, 0x28);

void fill_client(HWND window, HDC dc, HBRUSH brush) {
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, brush);
}

// The label in the middle of the client area, left out where it would not fit whole.
void draw_label(HWND window, HDC dc, const std::wstring& label) {
  if (label.empty()) return;
  RECT client;
  GetClientRect(window, &client);
  HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE extent = {};
  int length = static_cast<int>(label.size());
  if (GetTextExtentPoint32W(dc, label.c_str(), length, &extent) &&
      extent.cx + 8 <= client.right - client.left && extent.cy + 4 <= client.bottom - client.top) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLabelColor);
    DrawTextW(dc, label.c_str(), length, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, old_font);
}

LRESULT CALLBACK painting_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto entry = paintings.find(window);
  if (entry == paintings.end()) return pass_on(painting_proc, window, msg, wparam, lparam);
  const Painting& painting = entry->second;
  switch (msg) {
    case WM_ERASEBKGND:
      record_message(window, msg, wparam, lparam);
      fill_client(window, reinterpret_cast<HDC>(wparam), painting.brush);
      return 1;
    case WM_PAINT: {
      record_message(window, msg, wparam, lparam);
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      if (dc) {
        fill_client(window, dc, painting.brush);
        draw_label(window, dc, painting.label);
      }
      EndPaint(window, &ps);
      return 0;
    }
    case WM_NCDESTROY:
      DeleteObject(painting.brush);
      paintings.erase(entry);
      break;
  }
  return pass_on(painting_proc, window, msg, wparam, lparam);
}

// paint_window(window, color, label) -> whether the window is there to paint. `color`
// is 0xRRGGBB; `label` may be empty. A window painted before takes the new colour and
// label.
VALUE sim_paint_window(VALUE, VALUE window, VALUE color, VALUE label) {
  HWND target = window_arg(window);
  uint32_t rgb = to_uint32(color);
  VALUE wide = wide_string(label);
  if (!IsWindow(target)) return Qfalse;
  HBRUSH brush = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  if (!brush) return Qfalse;
  auto entry = paintings.find(target);
  if (entry != paintings.end()) {
    DeleteObject(entry->second.brush);
    entry->second.brush = brush;
    entry->second.label = wide_ptr(wide);
  } else {
    paintings[target] = Painting{brush, wide_ptr(wide)};
    subclass_window(target, painting_proc);
  }
  RB_GC_GUARD(wide);
  InvalidateRect(target, nullptr, TRUE);
  return Qtrue;
}

}  // namespace

void define_paint(VALUE module) {
  rb_define_module_function(module, "paint_window", RUBY_METHOD_FUNC(sim_paint_window), 3);
}

}  // namespace host_sim
