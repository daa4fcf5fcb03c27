// HostSim.end_process: a test process ends once its results are out, at once and with
// the status given, as TerminateProcess ends it: no library's detach notice and no
// teardown of the process's runtime. Wine's ordinary process exit (ExitProcess) tears
// its Unix side down while other threads of the process may still run, and now and
// then dies of that under load, after every test passed.
#include "host_sim.h"

namespace host_sim {
namespace {

VALUE rb_end_process(VALUE, VALUE status) {
  TerminateProcess(GetCurrentProcess(), NUM2UINT(status));
  rb_sys_fail("TerminateProcess");
  return Qnil;
}

}  // namespace

void define_process_end(VALUE module) {
  rb_define_module_function(module, "end_process", RUBY_METHOD_FUNC(rb_end_process), 1);
}

}  // namespace host_sim
