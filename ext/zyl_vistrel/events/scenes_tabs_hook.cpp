#include "events/scenes_tabs_hook.h"

#include <commctrl.h>

#include "core/host_api.h"
#include "core/protected_call.h"
#include "events/event_arguments.h"
#include "events/hooks.h"
#include "events/observers.h"
#include "host/host_state.h"
#include "host/window_queries.h"

namespace zv {
namespace {

// Whether the release after a press on a tab goes on to the tab control: false once an
// observer kept the press from it, until the next press.
bool press_allowed = true;

// A page event: the tab selected now (from) and the one being chosen (to).
struct PageEvent {
  Event event;
  int from;
  int to;
  bool go_on;
};

// Raises the event with (pages[from], pages[to], from, to), the pages as the host's
// Sketchup.active_model.pages gives them.
VALUE raise_page_event_protected(VALUE data) {
  PageEvent& e = *reinterpret_cast<PageEvent*>(data);
  // The host is asked for its pages only when some observer will receive them.
  if (!is_observed(e.event)) return Qnil;
  VALUE model = rb_funcall(host_api.sketchup_module, host_api.id_active_model, 0);
  VALUE pages = rb_funcall(model, host_api.id_pages, 0);
  VALUE arguments[4] = {Qnil, Qnil, INT2NUM(e.from), INT2NUM(e.to)};
  arguments[0] = rb_funcall(pages, host_api.id_aref, 1, arguments[2]);
  arguments[1] = rb_funcall(pages, host_api.id_aref, 1, arguments[3]);
  e.go_on = dispatch_event(e.event, 4, arguments);
  RB_GC_GUARD(model);
  RB_GC_GUARD(pages);
  return Qnil;
}

// Whether the tab control should go on with the message. When a page call of the host
// raises, the error is reported on $stderr, no event is raised and the message goes on.
bool raise_page_event(HWND tabs, Event event, int to) {
  if (!has_observers()) return true;
  PageEvent e = {event, static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)), to, true};
  run_protected(raise_page_event_protected, reinterpret_cast<VALUE>(&e));
  return e.go_on;
}

// A press or double-click: on a tab, observers may keep it, and the release after it,
// from the tab control. With no observer the tab control is not asked which tab it is.
bool press_tab(HWND tabs, LPARAM lparam) {
  press_allowed = true;
  if (!has_observers()) return true;
  TCHITTESTINFO info = {};
  info.pt.x = low_signed(lparam);
  info.pt.y = high_signed(lparam);
  int to = static_cast<int>(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
  if (to == -1) return true;
  if (raise_page_event(tabs, Event::swp_on_page_selected, to)) return true;
  press_allowed = false;
  return false;
}

void raise_bar_event(Event event) { dispatch_event(event, 0, nullptr); }

HookedWindow* find_scenes_tabs(HWND) { return &host.scenes_tabs; }

bool handle_scenes_tabs_message(HookedWindow& hooked, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = hooked.window;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return press_tab(window, lparam);
    case WM_LBUTTONUP:
      return press_allowed;
    // The tabs are counted only for an observer.
    case TCM_INSERTITEMA:
    case TCM_INSERTITEMW:
      // Not inserted yet: an empty control is getting its first tab.
      if (has_observers() && tab_count(window) == 0) raise_bar_event(Event::on_scenes_bar_filled);
      break;
    case TCM_DELETEITEM:
      if (has_observers() && tab_count(window) == 1) raise_bar_event(Event::on_scenes_bar_emptied);
      break;
    case TCM_DELETEALLITEMS:
      if (has_observers() && tab_count(window) > 0) raise_bar_event(Event::on_scenes_bar_emptied);
      break;
    case TCM_SETCURSEL: {
      int to = static_cast<int>(static_cast<uint32_t>(wparam));  // the low 32 bits, signed
      raise_page_event(window, Event::swo_on_page_selected, to);
      break;
    }
  }
  return true;
}

// Once destroyed, the scenes bar counts as having no tab control.
constexpr Hook kScenesTabsHook = {find_scenes_tabs, handle_scenes_tabs_message, nullptr, scenes_tabs_hook};

}  // namespace

void reset_scenes_tabs_hook() { press_allowed = true; }

LRESULT CALLBACK scenes_tabs_hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return run_hook(kScenesTabsHook, window, message, wparam, lparam);
}

}  // namespace zv
