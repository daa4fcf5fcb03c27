# The host's sketchup.rb, which plug-ins require first: in the simulated host,
# HostSim.start has already defined what it holds (file_loaded?, file_loaded).
