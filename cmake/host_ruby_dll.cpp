// The tests' stand-in for the host's Ruby DLL: every export is forwarded (see the .def
// file the build writes), so its only code is the entry point the loader calls.
extern "C" int __stdcall zyl_host_ruby_dll_entry(void*, unsigned long, void*) { return 1; }
