// HostSim::Probe: the library's shared code (linked here from the same static library)
// called directly, where no public function of the library reaches it.
#include "insides.h"

#include "core/host_api.h"
#include "core/host_generation.h"
#include "core/values.h"
#include "input/key_names.h"

namespace insides {
namespace {

// An Array of 16-bit units as a terminated wide string held by a Ruby String.
VALUE units_to_wide(VALUE units) {
  // Raises TypeError for anything but an Array, before RARRAY_LEN reads it as one.
  Check_Type(units, T_ARRAY);
  long n = RARRAY_LEN(units);
  // Two bytes for each unit and two for the terminator: three units take 8 bytes. A null source
  // pointer reserves the space without copying.
  VALUE buffer = rb_str_new(nullptr, (n + 1) * 2);
  wchar_t* out = reinterpret_cast<wchar_t*>(RSTRING_PTR(buffer));
  // The cast keeps the low 16 bits, so 0x1F600 would become 0xF600. A character beyond 0xFFFF has
  // to be given as its two surrogates.
  for (long i = 0; i < n; ++i) out[i] = static_cast<wchar_t>(NUM2UINT(rb_ary_entry(units, i)));
  out[n] = L'\0';
  return buffer;
}

// Taking units rather than a String lets a caller try sequences that no valid text contains, such
// as a lone 0xD800.
VALUE probe_to_ruby_string(VALUE, VALUE units) {
  VALUE wide = units_to_wide(units);
  VALUE result = zv::to_ruby_string(wide_ptr(wide));
  // Only a raw pointer into the buffer is in use during the conversion, so the guard keeps the
  // collector from freeing the String beneath it.
  RB_GC_GUARD(wide);
  return result;
}

VALUE probe_to_ruby_utf8(VALUE, VALUE units, VALUE count) {
  VALUE wide = units_to_wide(units);
  // The count is handed on as given, not derived from the Array's length, so a caller can vary the
  // two independently.
  VALUE result = zv::to_ruby_utf8(wide_ptr(wide), zv::to_int32(count));
  RB_GC_GUARD(wide);
  return result;
}

// The units of the converted text, terminator included.
VALUE probe_from_ruby_string(VALUE, VALUE text) {
  zv::WideText wide(zv::from_ruby_string(text));
  size_t n = wcslen(wide.get());
  // Copy out before any Ruby call: nothing below may raise while `wide` is alive
  // except for memory exhaustion.
  VALUE result = rb_ary_new2(static_cast<long>(n + 1));
  // The bound is inclusive so that the terminator is copied too: "ab" gives [97, 98, 0]. The Array
  // was created with room for n + 1 entries, so these pushes need not grow it. The cast to
  // uint16_t keeps the values between 0 and 65535, which fit a Fixnum.
  for (size_t i = 0; i <= n; ++i) rb_ary_push(result, INT2FIX(static_cast<uint16_t>(wide[i])));
  return result;
}

// These one-line probes send a Ruby value through one library function and turn the answer back
// into a Ruby value. An exception from the conversion passes straight to the caller.
VALUE probe_to_window_handle(VALUE, VALUE v) { return zv::from_handle(zv::to_window_handle(v)); }
VALUE probe_to_menu_handle(VALUE, VALUE v) { return zv::from_handle(zv::to_menu_handle(v)); }
VALUE probe_to_raw_handle(VALUE, VALUE v) { return zv::from_handle(zv::to_raw_handle(v)); }
VALUE probe_to_int32(VALUE, VALUE v) { return zv::from_int32(zv::to_int32(v)); }
VALUE probe_to_bool(VALUE, VALUE v) { return zv::from_bool(zv::to_bool(v)); }
VALUE probe_observer_object(VALUE, VALUE v) { return zv::from_bool(zv::is_observer_object(v)); }
VALUE probe_check_observer_object(VALUE, VALUE v) {
  zv::check_observer_object(v);
  // The check has no result of its own, so true means that it came back without raising.
  return Qtrue;
}

// Serves both directions: error_arg finds an error by its name, and probe_error_names lists the
// names. An error without a row here cannot be asked for from Ruby.
const struct {
  const char* name;
  zv::Error error;
} kErrorNames[] = {
  {"expected_0_to_1_arguments", zv::Error::expected_0_to_1_arguments},
  {"expected_1_to_2_arguments", zv::Error::expected_1_to_2_arguments},
  {"expected_1_to_3_arguments", zv::Error::expected_1_to_3_arguments},
  {"expected_2_to_3_arguments", zv::Error::expected_2_to_3_arguments},
  {"expected_3_to_4_arguments", zv::Error::expected_3_to_4_arguments},
  {"invalid_window_handle", zv::Error::invalid_window_handle},
  {"invalid_menu_handle", zv::Error::invalid_menu_handle},
  {"invalid_observer_object", zv::Error::invalid_observer_object},
  {"container_out_of_range_1_to_8", zv::Error::container_out_of_range_1_to_8},
  {"container_out_of_range_1_to_6", zv::Error::container_out_of_range_1_to_6},
};

zv::Error error_arg(VALUE symbol) {
  ID id = SYM2ID(symbol);
  for (const auto& e : kErrorNames) {
    if (id == rb_intern(e.name)) return e.error;
  }
  // rb_raise does not return, so the function needs no value after the loop.
  rb_raise(rb_eArgError, "unknown error %s", rb_id2name(id));
}

VALUE probe_error_names(VALUE) {
  VALUE names = rb_ary_new();
  for (const auto& e : kErrorNames) rb_ary_push(names, ID2SYM(rb_intern(e.name)));
  return names;
}

// error_arg runs first, so an unknown name raises ArgumentError instead of the error under test.
// There is no return value because raise_error is relied on not to come back.
VALUE probe_raise_error(VALUE, VALUE error) { zv::raise_error(error_arg(error)); }

// The count is a plain number, so a test can try one without calling a method with that many
// arguments.
VALUE probe_check_argument_count(VALUE, VALUE argc, VALUE expected) {
  zv::check_argument_count(zv::to_int32(argc), error_arg(expected));
  return Qtrue;
}

VALUE symbol(const char* name) { return ID2SYM(rb_intern(name)); }

// Runs the host cache step against the host configured now, and reports what the
// version decides.
VALUE probe_init_host_cache(VALUE) {
  // Must come first: host_version and the host_api values reported below are read after this step
  // has run.
  zv::init_host_cache();
  int v = zv::host_version;
  // Indexed by the numeric value of the rule that toolbar_class_rule returns, so the names must
  // stay in the order of its enumerators, and a new rule needs a name here.
  static const char* const kToolbarRules[] = {"afx_with_8", "mini_frame",
                                              "mini_frame_without_control_bar"};
  VALUE result = rb_hash_new();
  rb_hash_aset(result, symbol("host_version"), INT2NUM(v));
  rb_hash_aset(result, symbol("viewport_class"), zv::to_ruby_string(zv::viewport_class_name(v)));
  rb_hash_aset(result, symbol("dock_panes"), zv::from_bool(zv::has_dock_panes(v)));
  rb_hash_aset(result, symbol("dialog_captions"), zv::from_bool(zv::uses_dialog_captions(v)));
  rb_hash_aset(result, symbol("trays"), zv::from_bool(zv::has_trays(v)));
  rb_hash_aset(result, symbol("reverse_lookup"),
               symbol(zv::reverse_lookup_uses_key(v) ? "key" : "index"));
  rb_hash_aset(result, symbol("toolbar_rule"),
               symbol(kToolbarRules[static_cast<int>(zv::toolbar_class_rule(v))]));
  rb_hash_aset(result, symbol("sketchup"), zv::host_api.sketchup_module);
  rb_hash_aset(result, symbol("color"), zv::host_api.color_class);
  rb_hash_aset(result, symbol("language_handler"), zv::host_api.language_handler_class);
  return result;
}

VALUE probe_key_table_sizes(VALUE) {
  // Built before the sizes are read, so the probe does not depend on an earlier call having filled
  // the table.
  zv::build_key_name_table();
  zv::KeyNameTableSizes sizes = zv::key_name_table_sizes();
  return rb_ary_new3(3, SIZET2NUM(sizes.code_names), SIZET2NUM(sizes.primary_names),
                     SIZET2NUM(sizes.alias_names));
}

}  // namespace

void define_host_probes(VALUE m);
void define_event_probes(VALUE m);

void define_probes(VALUE m) {
  rb_define_module_function(m, "to_ruby_string", RUBY_METHOD_FUNC(probe_to_ruby_string), 1);
  rb_define_module_function(m, "to_ruby_utf8", RUBY_METHOD_FUNC(probe_to_ruby_utf8), 2);
  rb_define_module_function(m, "from_ruby_string", RUBY_METHOD_FUNC(probe_from_ruby_string), 1);
  rb_define_module_function(m, "to_window_handle", RUBY_METHOD_FUNC(probe_to_window_handle), 1);
  rb_define_module_function(m, "to_menu_handle", RUBY_METHOD_FUNC(probe_to_menu_handle), 1);
  rb_define_module_function(m, "to_raw_handle", RUBY_METHOD_FUNC(probe_to_raw_handle), 1);
  rb_define_module_function(m, "to_int32", RUBY_METHOD_FUNC(probe_to_int32), 1);
  rb_define_module_function(m, "to_bool", RUBY_METHOD_FUNC(probe_to_bool), 1);
  rb_define_module_function(m, "observer_object?", RUBY_METHOD_FUNC(probe_observer_object), 1);
  rb_define_module_function(m, "check_observer_object",
                            RUBY_METHOD_FUNC(probe_check_observer_object), 1);
  rb_define_module_function(m, "error_names", RUBY_METHOD_FUNC(probe_error_names), 0);
  rb_define_module_function(m, "raise_error", RUBY_METHOD_FUNC(probe_raise_error), 1);
  rb_define_module_function(m, "check_argument_count",
                            RUBY_METHOD_FUNC(probe_check_argument_count), 2);
  rb_define_module_function(m, "init_host_cache", RUBY_METHOD_FUNC(probe_init_host_cache), 0);
  rb_define_module_function(m, "key_table_sizes", RUBY_METHOD_FUNC(probe_key_table_sizes), 0);
  define_host_probes(m);
  define_event_probes(m);
  define_menu_path_probes(m);
  define_text_index_probes(m);
}

}  // namespace insides
