# Run by two_monitors.rb on two monitors: the main frame on the second monitor, taken
# full screen in each monitor mode and back; what the window system reported goes to
# the file named by the one argument.
require "host"
require "frame_states"

HostSim.start(version: "16.1.1365")
require "zyl_vistrel"

S = Zyl::Vistrel::Sketchup
main = HostSim.main_window
HostSim.move_window(main, 2000, 100, 800, 600)
report = { monitors: HostSim.monitors, screen_size: HostSim.screen_size, windowed: HostSim.window_rect(main),
           modes: {} }
[1, 2, 5].each do |mode|
  entered = S.switch_full_screen(true, 2, mode)
  rect = HostSim.window_rect(main)
  S.switch_full_screen(false)
  report[:modes][mode] = { result: entered, rect: rect, after: HostSim.window_rect(main) }
end
File.binwrite(ARGV.fetch(0), Marshal.dump(report))
