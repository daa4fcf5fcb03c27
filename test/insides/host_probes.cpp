// HostSim::Probe, continued: window discovery and the shortcut map, run in this
// extension's own copy of the library's state, so tests can read what they record.
#include "insides.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/values.h"
#include "events/main_window_hook.h"
#include "host/discovery.h"
#include "host/dock_slots.h"
#include "host/host_state.h"
#include "input/key_names.h"
#include "input/shortcut_map.h"

namespace insides {
namespace {

VALUE symbol(const char* name) { return ID2SYM(rb_intern(name)); }

template <typename Window>
VALUE handles(const Window (&windows)[zv::kDockSlotCount]) {
  VALUE list = rb_ary_new();
  for (HWND window : windows) rb_ary_push(list, zv::from_handle(window));
  return list;
}

// Runs the start-up's reset and discovery (and the caption lists where the host version
// asks for them), and the main window hook's reset that reads what discovery found, and
// reports every field they write.
VALUE probe_discover_host_windows(VALUE) {
  zv::init_host_cache();
  zv::reset_host_state();
  zv::discover_host_windows();
  zv::host.dialog_captions.english.clear();
  zv::host.dialog_captions.localized.clear();
  if (zv::uses_dialog_captions(zv::host_version)) zv::build_dialog_captions();
  zv::reset_main_window_hook();
  const zv::HostState& h = zv::host;
  VALUE r = rb_hash_new();
  rb_hash_aset(r, symbol("main_window"), zv::from_handle(h.main_window));
  rb_hash_aset(r, symbol("viewport"), zv::from_handle(h.viewport));
  rb_hash_aset(r, symbol("menu_bar"), zv::from_handle(h.menu_bar));
  rb_hash_aset(r, symbol("menu_bar_present"), zv::from_bool(zv::menu_bar_present()));
  rb_hash_aset(r, symbol("status_bar"), zv::from_handle(h.status_bar));
  rb_hash_aset(r, symbol("scenes_bar"), zv::from_handle(h.scenes_bar));
  rb_hash_aset(r, symbol("scenes_tabs"), zv::from_handle(h.scenes_tabs));
  rb_hash_aset(r, symbol("toolbar_containers"), handles(h.toolbar_containers));
  rb_hash_aset(r, symbol("extra_dock_panes"), handles(h.extra_dock_panes));
  rb_hash_aset(r, symbol("dock_pane_count"), UINT2NUM(h.dock_pane_count));
  rb_hash_aset(r, symbol("process_id"), UINT2NUM(h.process_id));
  VALUE english = rb_ary_new(), localized = rb_ary_new();
  for (const wchar_t* caption : h.dialog_captions.english) rb_ary_push(english, zv::to_ruby_string(caption));
  for (const std::wstring& caption : h.dialog_captions.localized) {
    rb_ary_push(localized, zv::to_ruby_string(caption.c_str()));
  }
  rb_hash_aset(r, symbol("dialog_captions"), english);
  rb_hash_aset(r, symbol("localized_dialog_captions"), localized);
  return r;
}

VALUE probe_is_container_filled(VALUE, VALUE container) {
  return zv::from_bool(zv::is_container_filled(zv::to_window_handle(container)));
}

VALUE probe_ensure_viewport(VALUE) {
  zv::ensure_viewport();
  return zv::from_handle(zv::host.viewport);
}

// Rebuilds the map from the current host (its shortcuts and dictionary) with `menu` as
// the menu bar found at start-up; returns [[ctrl, alt, shift, vk, command], ...].
VALUE probe_rebuild_shortcut_map(VALUE, VALUE menu) {
  zv::init_host_cache();
  zv::build_key_name_table();
  zv::host.menu_bar = static_cast<HMENU>(zv::to_raw_handle(menu));
  zv::rebuild_shortcut_map();
  VALUE result = rb_ary_new();
  for (const auto& entry : zv::shortcut_map()) {
    const zv::ShortcutKey& k = entry.first;
    rb_ary_push(result, rb_ary_new3(5, INT2FIX(k.ctrl), INT2FIX(k.alt), INT2FIX(k.shift),
                                    UINT2NUM(k.vk), rb_ull2inum(entry.second)));
  }
  return result;
}

double seconds_since(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// Seconds for `repeats` rebuilds of the shortcut map with `menu` as the menu bar.
VALUE probe_time_rebuild_shortcut_map(VALUE, VALUE menu, VALUE repeats) {
  zv::init_host_cache();
  zv::build_key_name_table();
  zv::host.menu_bar = static_cast<HMENU>(zv::to_raw_handle(menu));
  long n = NUM2LONG(repeats);
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) zv::rebuild_shortcut_map();
  return rb_float_new(seconds_since(start));
}

// What a one-pass lookup must read of every value: its class and, for a String, its
// length; and for a String of some token's length, its bytes compared with a token's
// (the tokens are given, one of each length: however a lookup tells the tokens of a
// length apart, it compares such a value's bytes with one of them at least).
struct FloorPass {
  long seen = 0;
  VALUE token_of_length[64] = {};  // 0: no token of that length
  VALUE long_token = 0;            // one of 64 bytes or more, or 0
};

int touch_entry(VALUE, VALUE value, VALUE data) {
  FloorPass& pass = *reinterpret_cast<FloorPass*>(data);
  if (SPECIAL_CONST_P(value) || RBASIC(value)->klass != rb_cString) return ST_CONTINUE;
  long n = RSTRING_LEN(value);
  VALUE token = n < 64 ? pass.token_of_length[n] : pass.long_token;
  if (token != 0 && RSTRING_LEN(token) == n) pass.seen += memcmp(RSTRING_PTR(value), RSTRING_PTR(token), n) == 0;
  else pass.seen += n;
  return ST_CONTINUE;
}

// The window system's answers for every item of the menu, each text read once: what any
// walk of the menu bar asks and reads. Returns what it read, so that nothing of it can be
// left out.
unsigned long read_every_item(HMENU menu) {
  unsigned long seen = 0;
  int count = GetMenuItemCount(menu);
  for (int p = 0; p < count; ++p) {
    wchar_t buffer[256];
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_SUBMENU;
    info.dwTypeData = buffer;
    info.cch = 256;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(p), TRUE, &info) || info.cch == 0) continue;
    for (UINT i = 0; i < info.cch && i < 256; ++i) seen += buffer[i];
    if (info.hSubMenu != nullptr && IsMenu(info.hSubMenu)) seen += read_every_item(info.hSubMenu);
  }
  return seen;
}

// Each byte of each String of the list, read once.
unsigned long read_every_text(VALUE list) {
  unsigned long seen = 0;
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    VALUE text = rb_ary_entry(list, i);
    if (!RB_TYPE_P(text, T_STRING)) continue;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(RSTRING_PTR(text));
    for (long j = 0; j < RSTRING_LEN(text); ++j) seen += bytes[j];
  }
  return seen;
}

// Seconds for `repeats` rounds of what any rebuild has to do however it goes about it:
// the window system's answers for every item of the menu bar, each text read once; the
// host's calls (Sketchup.get_shortcuts and its string table) and each shortcut's text
// read once; and one pass over the dictionary reading each value's class and length,
// and comparing the bytes of each value of a token's length (`tokens`: the distinct
// tokens of the key texts, handed over found).
VALUE probe_time_rebuild_floor(VALUE, VALUE menu, VALUE repeats, VALUE tokens) {
  zv::init_host_cache();
  HMENU handle = static_cast<HMENU>(zv::to_raw_handle(menu));
  long n = NUM2LONG(repeats);
  Check_Type(tokens, T_ARRAY);
  FloorPass pass;
  for (long i = 0; i < RARRAY_LEN(tokens); ++i) {
    VALUE token = rb_ary_entry(tokens, i);
    StringValue(token);
    long length = RSTRING_LEN(token);
    VALUE& place = length < 64 ? pass.token_of_length[length] : pass.long_token;
    if (place == 0) place = token;
  }
  long seen = 0;
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) {
    if (IsMenu(handle)) seen += static_cast<long>(read_every_item(handle));
    VALUE list = rb_funcall(zv::host_api.sketchup_module, rb_intern("get_shortcuts"), 0);
    Check_Type(list, T_ARRAY);
    seen += static_cast<long>(read_every_text(list));
    VALUE dictionary = zv::host_string_table();
    Check_Type(dictionary, T_HASH);
    rb_hash_foreach(dictionary, ZV_HASH_FOREACH_FN(touch_entry), reinterpret_cast<VALUE>(&pass));
  }
  double seconds = seconds_since(start);
  seen += pass.seen;
  RB_GC_GUARD(tokens);
  // What was read goes into the result, so the pass cannot be optimised away.
  return rb_float_new(seconds + static_cast<double>(seen) * 0.0);
}

// Seconds for `repeats` rounds of dictionary.key(word) over the words, as a rebuild asks.
VALUE probe_time_dictionary_lookups(VALUE, VALUE dictionary, VALUE words, VALUE repeats) {
  Check_Type(words, T_ARRAY);
  long n = NUM2LONG(repeats);
  ID key = rb_intern("key");
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  for (long i = 0; i < n; ++i) {
    for (long j = 0; j < RARRAY_LEN(words); ++j) rb_funcall(dictionary, key, 1, rb_ary_entry(words, j));
  }
  return rb_float_new(seconds_since(start));
}

// The timer registry: what fired, as [id, values], in order.
VALUE timer_firings = Qnil;

void record_firing(UINT_PTR id, int argc, const VALUE* argv) {
  rb_ary_push(timer_firings, rb_ary_new3(2, rb_ull2inum(id), rb_ary_new4(argc, argv)));
}

// Arms a timer with the action and the Array's first `most` values (at most 8).
VALUE arm_with_values(VALUE milliseconds, VALUE values, int most, zv::TimerAction action) {
  Check_Type(values, T_ARRAY);
  VALUE argv[8];
  int argc = static_cast<int>(RARRAY_LEN(values) < most ? RARRAY_LEN(values) : most);
  for (int i = 0; i < argc; ++i) argv[i] = rb_ary_entry(values, i);
  return rb_ull2inum(zv::start_timer(NUM2UINT(milliseconds), action, argc, argv));
}

// arm_timer(milliseconds, [values]) -> the id, 0 when refused.
VALUE probe_arm_timer(VALUE, VALUE milliseconds, VALUE values) {
  return arm_with_values(milliseconds, values, 8, record_firing);
}

// An action that arms the next timer from inside itself, with the same values.
void rearm_and_record(UINT_PTR id, int argc, const VALUE* argv) {
  record_firing(id, argc, argv);
  zv::start_timer(1, record_firing, argc, argv);
}

// arm_rearming_timer(milliseconds, [values]): as arm_timer, and its action arms a second
// timer before it returns, which may be given the first one's id.
VALUE probe_arm_rearming_timer(VALUE, VALUE milliseconds, VALUE values) {
  return arm_with_values(milliseconds, values, 4, rearm_and_record);
}

VALUE probe_cancel_timer(VALUE, VALUE id) {
  zv::cancel_timer(static_cast<UINT_PTR>(NUM2ULL(id)));
  return Qnil;
}

VALUE probe_timer_firings(VALUE) { return timer_firings; }

VALUE probe_pending_timer_count(VALUE) { return SIZET2NUM(zv::pending_timer_count()); }

}  // namespace

void define_host_probes(VALUE m) {
  timer_firings = rb_ary_new();
  rb_gc_register_address(&timer_firings);
  rb_define_module_function(m, "arm_timer", RUBY_METHOD_FUNC(probe_arm_timer), 2);
  rb_define_module_function(m, "cancel_timer", RUBY_METHOD_FUNC(probe_cancel_timer), 1);
  rb_define_module_function(m, "timer_firings", RUBY_METHOD_FUNC(probe_timer_firings), 0);
  rb_define_module_function(m, "arm_rearming_timer", RUBY_METHOD_FUNC(probe_arm_rearming_timer), 2);
  rb_define_module_function(m, "pending_timer_count", RUBY_METHOD_FUNC(probe_pending_timer_count), 0);
  rb_define_module_function(m, "time_rebuild_shortcut_map",
                            RUBY_METHOD_FUNC(probe_time_rebuild_shortcut_map), 2);
  rb_define_module_function(m, "time_rebuild_floor", RUBY_METHOD_FUNC(probe_time_rebuild_floor), 3);
  rb_define_module_function(m, "time_dictionary_lookups",
                            RUBY_METHOD_FUNC(probe_time_dictionary_lookups), 3);
  rb_define_module_function(m, "discover_host_windows", RUBY_METHOD_FUNC(probe_discover_host_windows), 0);
  rb_define_module_function(m, "is_container_filled", RUBY_METHOD_FUNC(probe_is_container_filled), 1);
  rb_define_module_function(m, "ensure_viewport", RUBY_METHOD_FUNC(probe_ensure_viewport), 0);
  rb_define_module_function(m, "rebuild_shortcut_map", RUBY_METHOD_FUNC(probe_rebuild_shortcut_map), 1);
}

}  // namespace insides
