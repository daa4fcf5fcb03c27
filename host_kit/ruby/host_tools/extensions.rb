# The host's extensions.rb, which plug-ins require before they register: in the
# simulated host, HostSim.start has already defined what it holds (SketchupExtension).
