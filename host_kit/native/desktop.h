// The simulated host's own desktop (desktop.cpp). Plain Win32: the simulator's DLL and
// its other process both build it.
#pragma once

namespace host_sim {

// Puts the calling thread on the desktop of the host under test: the one the variable
// HOST_SIM_DESKTOP names, made under that name when it does not exist yet; without the
// variable, a new desktop named for this process, which the variable then names for
// the process's other threads and for the programs it starts. Called before the thread
// makes any window or hook (the window system refuses a thread that has one).
// False when the window system refused it: the thread stays where it was.
bool join_host_desktop();

}  // namespace host_sim
