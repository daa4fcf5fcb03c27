#include "layout/toolbar_containers.h"

#include "core/errors.h"
#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/values.h"
#include "host/discovery.h"
#include "host/dock_slots.h"
#include "host/host_state.h"
#include "layout/refresh.h"

namespace zv {
namespace {

// The numbers Ruby uses: 1 to 4 one container, the rest groups of all four.
const int kSomeContainer = 5;
const int kAllContainers = 6;
const int kSomeFilledContainer = 7;
const int kEveryFilledContainer = 8;

BOOL CALLBACK take_in_visible_toolbar(HWND window, LPARAM accumulator) {
  if (!is_visible_toolbar(window)) return TRUE;
  RECT& extent = *reinterpret_cast<RECT*>(accumulator);
  RECT r;
  GetWindowRect(window, &r);
  if (extent.left > extent.right) {  // still empty
    extent = r;
  } else {
    if (r.left < extent.left) extent.left = r.left;
    if (r.top < extent.top) extent.top = r.top;
    if (r.right > extent.right) extent.right = r.right;
    if (r.bottom > extent.bottom) extent.bottom = r.bottom;
  }
  return TRUE;
}

void show_container(HWND container, bool state) {
  ShowWindow(container, state ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// A slot without a window (discovery found fewer than four) is hidden and empty: the
// null window is never visible, and is_container_filled does not take the top-level
// windows for its children.
bool is_slot_visible(int slot) {
  return IsWindowVisible(host.toolbar_containers[slot]) != 0;
}

bool is_slot_hidden(int slot) { return !is_slot_visible(slot); }

bool is_slot_filled(int slot) { return is_container_filled(host.toolbar_containers[slot]); }

bool is_slot_empty(int slot) { return !is_slot_filled(slot); }

// A query of one container or of a group, by the number Ruby gave. Group tests visit
// the slots in order and stop at the first that settles the answer.
bool ask_containers(int index, bool (*test)(int slot)) {
  switch (index) {
    case kSomeContainer:
      for (int slot = 0; slot < kDockSlotCount; ++slot) {
        if (test(slot)) return true;
      }
      return false;
    case kAllContainers:
      for (int slot = 0; slot < kDockSlotCount; ++slot) {
        if (!test(slot)) return false;
      }
      return true;
    case kSomeFilledContainer:
      for (int slot = 0; slot < kDockSlotCount; ++slot) {
        if (is_slot_filled(slot) && test(slot)) return true;
      }
      return false;
    case kEveryFilledContainer: {
      bool any_filled = false;
      for (int slot = 0; slot < kDockSlotCount; ++slot) {
        if (!is_slot_filled(slot)) continue;
        if (!test(slot)) return false;
        any_filled = true;
      }
      return any_filled;
    }
    default:  // 1 to 4
      return test(index - 1);
  }
}

// The index of a visibility query: 1 to 8.
int to_visibility_index(VALUE value) {
  int index = to_int32(value);
  if (index < 1 || index > kEveryFilledContainer) raise_error(Error::container_out_of_range_1_to_8);
  return index;
}

// The index of a fill query: 1 to 6.
int to_fill_index(VALUE value) {
  int index = to_int32(value);
  if (index < 1 || index > kAllContainers) raise_error(Error::container_out_of_range_1_to_6);
  return index;
}

// show_toolbar_container(index, state, refresh_layout = true): index clamped to 1..6.
VALUE sketchup_show_toolbar_container(int argc, VALUE* argv, VALUE) {
  check_argument_count(argc, Error::expected_2_to_3_arguments);
  int index = to_int32(argv[0]);
  bool state = to_bool(argv[1]);
  bool refresh_layout = argc < 3 || to_bool(argv[2]);

  if (index < 1) index = 1;
  if (index > kAllContainers) index = kAllContainers;
  bool changed = false;
  if (index <= kDockSlotCount) {
    changed = fit_toolbar_container(index - 1, state);
  } else {
    // Every slot is visited; one that changed does not end the loop.
    for (int slot = 0; slot < kDockSlotCount; ++slot) {
      if (index == kSomeContainer && !is_slot_filled(slot)) continue;
      if (fit_toolbar_container(slot, state)) changed = true;
    }
  }
  if (changed && refresh_layout) refresh_main_window();
  return from_bool(changed);
}

VALUE sketchup_is_toolbar_container_visible(VALUE, VALUE index) {
  return from_bool(ask_containers(to_visibility_index(index), is_slot_visible));
}

VALUE sketchup_is_toolbar_container_hidden(VALUE, VALUE index) {
  return from_bool(ask_containers(to_visibility_index(index), is_slot_hidden));
}

VALUE sketchup_is_toolbar_container_filled(VALUE, VALUE index) {
  return from_bool(ask_containers(to_fill_index(index), is_slot_filled));
}

VALUE sketchup_is_toolbar_container_empty(VALUE, VALUE index) {
  return from_bool(ask_containers(to_fill_index(index), is_slot_empty));
}

}  // namespace

ToolbarExtent toolbar_extent(HWND container) {
  RECT extent = {1, 0, 0, 0};  // left beyond right: empty
  EnumChildWindows(container, take_in_visible_toolbar, reinterpret_cast<LPARAM>(&extent));
  if (extent.left > extent.right) return {0, 0};
  return {extent.right - extent.left, extent.bottom - extent.top};
}

bool fit_toolbar_container(int slot, bool state) {
  HWND container = host.toolbar_containers[slot];
  // No window, no rectangle to work from; and nothing to show or hide.
  if (!IsWindow(container)) return false;
  bool visible = IsWindowVisible(container) == 1;

  if (!fits_containers_to_toolbars(host_version)) {
    if (state == visible) return false;
    show_container(container, state);
    return true;
  }

  bool changed = false;
  RECT r;
  GetWindowRect(container, &r);
  ToolbarExtent extent = toolbar_extent(container);
  // The inner edge moves: the toolbars' thickness when showing, none when hiding.
  int thickness = is_horizontal_slot(slot) ? extent.height : extent.width;
  RECT n = with_slot_thickness(r, slot, state ? thickness : 0);
  if (!EqualRect(&r, &n)) {
    POINT p = {r.left, r.top};
    ScreenToClient(host.main_window, &p);
    MoveWindow(container, p.x + n.left - r.left, p.y + n.top - r.top, n.right - n.left,
               n.bottom - n.top, TRUE);
    changed = true;
  }
  if (state != visible) {
    show_container(container, state);
    changed = true;
  }
  return changed;
}

void define_toolbar_container_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "show_toolbar_container",
                            RUBY_METHOD_FUNC(sketchup_show_toolbar_container), -1);
  rb_define_module_function(sketchup_module, "is_toolbar_container_visible?",
                            RUBY_METHOD_FUNC(sketchup_is_toolbar_container_visible), 1);
  rb_define_module_function(sketchup_module, "is_toolbar_container_hidden?",
                            RUBY_METHOD_FUNC(sketchup_is_toolbar_container_hidden), 1);
  rb_define_module_function(sketchup_module, "is_toolbar_container_filled?",
                            RUBY_METHOD_FUNC(sketchup_is_toolbar_container_filled), 1);
  rb_define_module_function(sketchup_module, "is_toolbar_container_empty?",
                            RUBY_METHOD_FUNC(sketchup_is_toolbar_container_empty), 1);
}

}  // namespace zv
