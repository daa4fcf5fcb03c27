// HostSim::Probe.text_index_run: the shortcut map's text index driven by a list of
// operations, on a thread of its own with a time limit, so that an index that never
// answers (a probe sequence with no free slot) fails the test instead of hanging it.
#include <cstdint>
#include <memory_resource>
#include <string>
#include <vector>

#include "insides.h"
#include "input/text_index.h"

namespace insides {
namespace {

struct Operation {
  bool insert;
  uint32_t scope;
  std::string text;
  uint32_t index;  // for an insert
};

struct Outcome {
  uint32_t index;     // find: the answer; insert: the entry's index
  bool copy_matches;  // insert: the entry's copy holds the text
  size_t size, capacity;
};

struct Run {
  std::vector<Operation> operations;
  std::vector<Outcome> outcomes;
};

// Native work only: no Ruby runs on this thread.
DWORD WINAPI run_operations(void* data) {
  Run& run = *static_cast<Run*>(data);
  std::pmr::monotonic_buffer_resource pool;
  zv::TextIndex index(&pool);
  for (const Operation& op : run.operations) {
    Outcome outcome = {};
    if (op.insert) {
      zv::TextIndex::Entry entry = index.insert(op.scope, op.text, op.index);
      outcome.index = entry.index;
      outcome.copy_matches = entry.text == op.text && entry.text.data() != op.text.data();
    } else {
      outcome.index = index.find(op.scope, op.text);
    }
    outcome.size = index.size();
    outcome.capacity = index.capacity();
    run.outcomes.push_back(outcome);
  }
  return 0;
}

// operations: [[:insert, scope, text, index] or [:find, scope, text], ...]; returns
// [[index or nil, copy_matches, size, capacity], ...] (nil: TextIndex::kNone). Raises
// when the run takes longer than `seconds`.
VALUE probe_text_index_run(VALUE, VALUE operations, VALUE seconds) {
  Check_Type(operations, T_ARRAY);
  static const ID id_insert = rb_intern("insert");
  // Every argument checked first, where a raise skips nothing; the run's memory is a
  // plain pointer, given back once no more Ruby call can raise but for want of memory.
  VALUE checked = rb_ary_new();
  for (long i = 0; i < RARRAY_LEN(operations); ++i) {
    VALUE op = rb_ary_entry(operations, i);
    Check_Type(op, T_ARRAY);
    VALUE text = rb_ary_entry(op, 2);
    StringValue(text);
    bool insert = rb_ary_entry(op, 0) == ID2SYM(id_insert);
    rb_ary_push(checked, rb_ary_new3(4, insert ? Qtrue : Qfalse, UINT2NUM(NUM2UINT(rb_ary_entry(op, 1))), text,
                                     UINT2NUM(insert ? NUM2UINT(rb_ary_entry(op, 3)) : 0)));
  }
  DWORD limit = static_cast<DWORD>(NUM2DBL(seconds) * 1000);
  Run* run = new Run();
  for (long i = 0; i < RARRAY_LEN(checked); ++i) {
    VALUE op = rb_ary_entry(checked, i);
    VALUE text = rb_ary_entry(op, 2);
    run->operations.push_back({RTEST(rb_ary_entry(op, 0)), NUM2UINT(rb_ary_entry(op, 1)),
                               std::string(RSTRING_PTR(text), static_cast<size_t>(RSTRING_LEN(text))),
                               NUM2UINT(rb_ary_entry(op, 3))});
  }
  HANDLE thread = CreateThread(nullptr, 0, run_operations, run, 0, nullptr);
  DWORD waited = thread != nullptr ? WaitForSingleObject(thread, limit) : WAIT_FAILED;
  if (thread != nullptr) CloseHandle(thread);
  // A thread still running keeps its run: both are lost to the failed test.
  if (waited != WAIT_OBJECT_0) rb_raise(rb_eRuntimeError, "the text index gave no answer within %lu ms", limit);
  VALUE result = rb_ary_new();
  for (const Outcome& o : run->outcomes) {
    rb_ary_push(result, rb_ary_new3(4, o.index == zv::TextIndex::kNone ? Qnil : UINT2NUM(o.index),
                                    o.copy_matches ? Qtrue : Qfalse, SIZET2NUM(o.size), SIZET2NUM(o.capacity)));
  }
  delete run;
  RB_GC_GUARD(checked);
  return result;
}

}  // namespace

void define_text_index_probes(VALUE m) {
  rb_define_module_function(m, "text_index_run", RUBY_METHOD_FUNC(probe_text_index_run), 2);
}

}  // namespace insides
