// An extension that imports Ruby as no shipped binary may (see CMakeLists.txt): it
// defines a module when it loads, so that a load that went through is plain to see.
// No Ruby or Windows header: its few imports are declared here, bound to the import
// library of its own.
typedef unsigned long long VALUE;
extern "C" __declspec(dllimport) VALUE rb_define_module(const char* name);
#ifdef ZV_REFUSED_SLEEP
extern "C" __declspec(dllimport) void __stdcall Sleep(unsigned long milliseconds);
#endif

#ifdef ZV_REFUSED_SLEEP
// Imported, never called: a loader that stubs what it cannot find (Wine's) would end
// the process at the call.
extern "C" __declspec(dllexport) void zyl_refused_sleep() { Sleep(0); }
#endif

extern "C" __declspec(dllexport) void Init_zyl_vistrel() { rb_define_module("ZylRefusedBinaryLoaded"); }
