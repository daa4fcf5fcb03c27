#include "events/window_observers.h"

#include <cstddef>
#include <type_traits>

#include "core/values.h"
#include "events/hooks.h"
#include "host/host_state.h"

namespace zv {
namespace {

// At most one record per window, the null handle included; records are freed by
// unset_window_observer, by the hook at its window's WM_NCDESTROY, and by the purge of
// dead windows the hook never saw go.
std::unordered_map<HWND, std::unique_ptr<WindowObserverRecord>> window_observers;
// The record found last, as a window's messages come in runs: a record stays where it
// is until erase_record frees it, which forgets it here too.
HWND last_window = nullptr;
WindowObserverRecord* last_record = nullptr;
// Every record once, in no particular order: the purge looks at them in turn, from
// purge_next on. A record's `slot` is its place here.
std::vector<WindowObserverRecord*> purge_order;
size_t purge_next = 0;
// The records the purge looks at for each set_window_observer: with no more records
// than this, all of them; with more, the turns still come round faster than records
// are added (one a call at most), and a call costs the same however many windows are
// observed. Each look is an IsWindow, a tenth of what a set costs under Wine.
const size_t kPurgeStep = 2;

using RecordEntry = decltype(window_observers)::iterator;

WindowObserverRecord& add_record(HWND window, VALUE observer) {
  std::unique_ptr<WindowObserverRecord>& made = window_observers[window];
  made.reset(new WindowObserverRecord{observer, HookedWindow(), PointerTracker(), true, window,
                                      purge_order.size(), 0});
  purge_order.push_back(made.get());
  return *made;
}

RecordEntry erase_record(RecordEntry entry) {
  WindowObserverRecord* record = entry->second.get();
  if (record == last_record) last_record = nullptr;
  // A window gone while the hook was in its chain (under a procedure that kept its
  // WM_NCDESTROY from the hook) leaves the hook's saved procedure behind.
  if (record->hooked.window != nullptr) forget_saved_procedure(record->window, window_observer_hook);
  WindowObserverRecord* moved = purge_order.back();
  purge_order[record->slot] = moved;
  moved->slot = record->slot;
  purge_order.pop_back();
  return window_observers.erase(entry);
}

// What keeps the observers alive is host.window_observer_refs: one element per active
// record. An Array's elements may be moved by a compacting collector, which would leave
// the records' copies pointing at whatever takes the old place. So one hidden object,
// registered once, marks every element again with rb_gc_mark, which pins it.
rb_data_type_t pin_type = {};
VALUE pins = Qnil;

void pin_elements(void* array_address) {
  VALUE array = *static_cast<VALUE*>(array_address);
  if (!RB_TYPE_P(array, T_ARRAY)) return;
  for (long i = 0; i < RARRAY_LEN(array); ++i) rb_gc_mark(rb_ary_entry(array, i));
}

// The record each element of host.window_observer_refs stands for, element by element:
// an active record's `ref_slot` is the place of its observer there, so that releasing
// it costs the same however many windows are observed.
std::vector<WindowObserverRecord*> ref_owners;

// Makes the record's observer one more element of the references.
void hold_reference(WindowObserverRecord& record) {
  rb_ary_push(host.window_observer_refs, record.observer);
  record.ref_slot = ref_owners.size();
  ref_owners.push_back(&record);
}

// Drops the record's element of the references: the last element takes its place.
void release_if_active(WindowObserverRecord& record) {
  if (!record.active) return;
  VALUE refs = host.window_observer_refs;
  size_t last = ref_owners.size() - 1;
  if (record.ref_slot != last) {
    rb_ary_store(refs, static_cast<long>(record.ref_slot), rb_ary_entry(refs, static_cast<long>(last)));
    ref_owners[record.ref_slot] = ref_owners[last];
    ref_owners[record.ref_slot]->ref_slot = record.ref_slot;
  }
  rb_ary_pop(refs);
  ref_owners.pop_back();
}

// Forgets a record whose window no longer exists.
void forget_dead(RecordEntry entry) {
  release_if_active(*entry->second);
  erase_record(entry);
}

// Looks at the next kPurgeStep records in turn and forgets those whose window no longer
// exists: the ones the hook cannot see go (windows of other threads and processes, a
// window under a procedure that kept its WM_NCDESTROY from the hook). The null handle
// names no window at all: its record, if any, goes every time.
void purge_some_window_observers() {
  auto null_entry = window_observers.find(nullptr);
  if (null_entry != window_observers.end()) forget_dead(null_entry);
  size_t turns = purge_order.size() < kPurgeStep ? purge_order.size() : kPurgeStep;
  for (size_t i = 0; i < turns && !purge_order.empty(); ++i) {
    if (purge_next >= purge_order.size()) purge_next = 0;
    WindowObserverRecord* record = purge_order[purge_next];
    if (IsWindow(record->window)) {
      ++purge_next;
      continue;
    }
    // The last record moves into this place: it is looked at next.
    forget_dead(window_observers.find(record->window));
  }
}

VALUE sketchup_set_window_observer(VALUE, VALUE handle, VALUE observer) {
  HWND window = to_window_handle(handle);
  purge_some_window_observers();
  WindowObserverRecord* record = find_window_observer(window);
  if (record != nullptr && record->active) return Qfalse;
  check_observer_object(observer);
  if (record != nullptr) {
    // Inactive: the hook is still in the window's chain, with its saved procedure.
    record->observer = observer;
    record->pointer = PointerTracker();
    record->active = true;
    hold_reference(*record);
    return Qtrue;
  }
  WindowObserverRecord& made = add_record(window, observer);
  hold_reference(made);
  made.hooked.install(window, window_observer_hook);
  return Qtrue;
}

VALUE sketchup_unset_window_observer(VALUE, VALUE handle) {
  HWND window = static_cast<HWND>(to_raw_handle(handle));
  auto entry = window_observers.find(window);
  if (entry == window_observers.end()) return Qfalse;
  WindowObserverRecord& record = *entry->second;
  // The hook comes off only while it is the window's procedure; under someone else's
  // procedure it must stay in the chain, handing every message on.
  bool can_go = record.hooked.window == nullptr || !IsWindow(window) ||
                record.hooked.remove(window_observer_hook);
  release_if_active(record);
  if (can_go) {
    erase_record(entry);
  } else {
    record.active = false;
    record.observer = Qnil;
  }
  return Qtrue;
}

}  // namespace

WindowObserverRecord* find_window_observer(HWND window) {
  if (last_record != nullptr && last_window == window) return last_record;
  auto entry = window_observers.find(window);
  if (entry == window_observers.end()) return nullptr;
  last_window = window;
  last_record = entry->second.get();
  return last_record;
}

WindowObserverRecord* record_of(HookedWindow& hooked) {
  static_assert(std::is_standard_layout<WindowObserverRecord>::value, "a record's fields have offsets");
  char* field = reinterpret_cast<char*>(&hooked);
  return reinterpret_cast<WindowObserverRecord*>(field - offsetof(WindowObserverRecord, hooked));
}

void forget_window_observer(HWND window) {
  auto entry = window_observers.find(window);
  if (entry == window_observers.end()) return;
  release_if_active(*entry->second);
  erase_record(entry);
}

void create_window_observer_pins() {
  if (!NIL_P(pins)) return;
  pin_type.wrap_struct_name = "Zyl::Vistrel window observer pins";
  pin_type.function.dmark = pin_elements;
  pins = TypedData_Wrap_Struct(0, &pin_type, &host.window_observer_refs);
  rb_gc_register_address(&pins);
}

void define_window_observer_functions(VALUE sketchup_module) {
  rb_define_module_function(sketchup_module, "set_window_observer",
                            RUBY_METHOD_FUNC(sketchup_set_window_observer), 2);
  rb_define_module_function(sketchup_module, "unset_window_observer",
                            RUBY_METHOD_FUNC(sketchup_unset_window_observer), 1);
}

}  // namespace zv
