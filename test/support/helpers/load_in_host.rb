# Started by test/build/host_load_test.rb (Linux side), in a Windows Ruby under Wine:
# requires the loader at ARGV[0] in a simulated host and prints one line, "ZV-LOAD
# loaded" when the binary's module came to be, or "ZV-LOAD refused MESSAGE" for the
# loader's LoadError. Wine's loader says on stderr what it could not bind.
require "host_kit/host"

HostSim.start
begin
  require ARGV.fetch(0)
rescue LoadError => e
  puts "ZV-LOAD refused #{e.message}"
  exit
rescue NameError
  # A test binary defines a module of its own and no Zyl::Vistrel, which the loader
  # then looks for.
end
loaded = defined?(ZylRefusedBinaryLoaded) || (defined?(Zyl::Vistrel::Sketchup) && Zyl::Vistrel::VERSION)
puts(loaded ? "ZV-LOAD loaded" : "ZV-LOAD nothing defined")
