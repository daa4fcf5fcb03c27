#include "insides.h"

// Under the host kit's module, by the names the tests use: HostSim::Probe, Bench,
// ObserverBench, Counters and WindowsAnswers.
extern "C" void Init_zyl_insides() {
  VALUE module = rb_define_module("HostSim");
  insides::define_bench(module);
  insides::define_observer_bench(module);
  insides::define_process_counters(module);
  insides::define_windows_answers(module);
  insides::define_probes(rb_define_module_under(module, "Probe"));
}
