# Pictures of the simulated host on a real screen: the host as it starts, full screen
# with its bars hidden, and back. Run by demo/screenshots.sh on an X display, which
# takes each picture when the session asks for it: the session writes NAME.wanted into
# the exchange folder (its one argument) and waits for NAME.taken, which holds "ok" or
# what went wrong.
require "host_kit/host"
require "host_kit/host_paint"

EXCHANGE = ARGV.fetch(0)
PICTURE_TIMEOUT = 60 # seconds

# A host with scenes, so that its scenes bar shows, and without the floating palette,
# which no command here hides and which would float over the full-screen view.
HostSim.start(version: "17.3.116", locale: :english, pages: ["Scene 1", "Scene 2", "Scene 3"],
              palette: false)
HostSim.paint_windows
require "zyl_vistrel"
S = Zyl::Vistrel::Sketchup

# Lets the windows paint, asks for the picture and pumps messages until it is taken.
def picture(name, description)
  HostSim.pump(500)
  File.write(File.join(EXCHANGE, "#{name}.wanted"), description)
  taken = File.join(EXCHANGE, "#{name}.taken")
  deadline = Time.now + PICTURE_TIMEOUT
  HostSim.pump(50) until File.exist?(taken) || Time.now > deadline
  answer = File.exist?(taken) ? File.read(taken).strip : "not taken within #{PICTURE_TIMEOUT} s"
  raise "picture #{name}: #{answer}" unless answer == "ok"
  puts format("  %-20s %s", "#{name}.png", description)
end

def run(commands)
  commands.each do |command, *args|
    puts format("  %-40s -> %p", "#{command}(#{args.join(", ")})", S.send(command, *args))
  end
end

puts "", "== Pictures of the host on an X screen of %d x %d" % HostSim.screen_size
picture "1-start", "the host as it starts"
run [[:switch_full_screen, true], [:set_menu_bar, false], [:show_status_bar, false],
     [:show_scenes_bar, false], [:show_toolbar_container, 6, false], [:set_viewport_border, false]]
picture "2-full-screen", "full screen, without the menu bar, the bars and the view's border"
run [[:set_viewport_border, true], [:show_toolbar_container, 6, true], [:show_scenes_bar, true],
     [:show_status_bar, true], [:set_menu_bar, true], [:switch_full_screen, false]]
picture "3-back", "back as it was"
