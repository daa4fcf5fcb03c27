// HostSim::Probe.event_table: the rows of the library's event table, as the tests'
// tables of events read them.
#include "insides.h"

#include "events/event_names.h"

namespace insides {
namespace {

VALUE audience_symbol(zv::Audience audience) {
  switch (audience) {
    case zv::Audience::registered: return ID2SYM(rb_intern("registered"));
    case zv::Audience::window: return ID2SYM(rb_intern("window"));
    case zv::Audience::any: return ID2SYM(rb_intern("any"));
  }
  return Qnil;
}

// Each row as [enumerator, method, consumable, audience, argument names], the names as
// Symbols, the method as a String.
VALUE probe_event_table(VALUE) {
  VALUE rows = rb_ary_new();
  for (const zv::EventRow& row : zv::kEventRows) {
    VALUE names = rb_str_split(rb_str_new_cstr(row.arguments), " ");
    for (long i = 0; i < RARRAY_LEN(names); ++i) {
      rb_ary_store(names, i, rb_str_intern(rb_ary_entry(names, i)));
    }
    VALUE fields[] = {ID2SYM(rb_intern(row.enumerator)), rb_str_new_cstr(row.method),
                      zv::from_bool(row.consumable), audience_symbol(row.audience), names};
    rb_ary_push(rows, rb_ary_new4(5, fields));
  }
  return rows;
}

}  // namespace

void define_event_probes(VALUE m) {
  rb_define_module_function(m, "event_table", RUBY_METHOD_FUNC(probe_event_table), 0);
}

}  // namespace insides
