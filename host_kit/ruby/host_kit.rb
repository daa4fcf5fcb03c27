# The host kit for a plug-in's tests: the simulated host (HostSim.start and the window
# system's calls), its installer (HostSim.install_plugin), a user's actions
# (HostSim::Input), what a user sees (HostSim::Screen), the host tables of test files
# (HostSim.table_entry), and the Win32 constants (Win32).
require "host_kit/win32_constants"
require "host_kit/host"
require "host_kit/host_loose_windows"
