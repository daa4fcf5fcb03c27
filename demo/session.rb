# A plug-in author's first look: the simulated host starts, the library loads in it,
# and this prints what the library offers and what it read from the host.
require "host"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

def section(title)
  puts "", "== #{title}"
end

section "Host"
puts "Sketchup.version            #{Sketchup.version}"
puts "generation rules derived    #{HostSim::Probe.init_host_cache.reject { |k, _| %i[sketchup color language_handler].include?(k) }}"
puts "main frame                  0x#{HostSim.main_window.to_s(16)}"

section "Zyl::Vistrel"
[Zyl::Vistrel, *Zyl::Vistrel.constants.sort.map { |c| Zyl::Vistrel.const_get(c) }].each do |mod|
  functions = mod.singleton_methods(false).sort.map { |f| "#{f}/#{mod.method(f).arity}" }
  puts format("%-24s %s", mod.name, functions.empty? ? "-" : functions.join(", "))
end

section "Keyboard"
k = Zyl::Vistrel::Keyboard
[0x41, 0x0D, 0x15, 0x20, 0x25, 0x6A, 0x70, 0xBB, 0xDC, 0x07].each do |code|
  puts format("get_key_name(0x%02X)   %s", code, k.get_key_name(code).inspect)
end
HostSim.set_key_down(0x11, true)
%w[ctrl Control CONTROL alt].each { |name| puts format("key_down?(%-10s) %s", name.inspect, k.key_down?(name)) }
HostSim.set_key_down(0x11, false)
puts format("key_down?(%-10s) %s   (after release)", '"ctrl"', k.key_down?("ctrl"))
