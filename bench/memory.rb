# The process's memory over a long, mixed load of window messages through every hook
# (main window, viewport, bars, toolbar containers with their deferred events, observed
# windows), with observers and window observers added and removed, observed windows
# made and destroyed, and commands that paint (full screen, background colours) in
# between. The memory is read from the process's own counters after a warm-up that lasts
# until Ruby's heap stops growing, so that the baseline is the allocators' steady state,
# and again halfway and at the end; what the library
# takes from the system and must give back (brushes, device contexts, timers) is counted
# at its imports, since Wine counts no GDI or USER objects.
require "host_kit/host"
require "zyl_insides"
require "observers"

HostSim.start(version: "17.3.116", pages: ["Scene 1", "Scene 2", "Scene 3"], containers: [2, 1, 1, 1])
require "zyl_vistrel"

H = HostSim
C = HostSim::Counters
S = Zyl::Vistrel::Sketchup
W = Zyl::Vistrel::Window
MISSING = C.watch_library("zyl_vistrel.so")
abort "memory: cannot count the library's #{MISSING.join(', ')}" unless MISSING.empty?

MESSAGES = Integer(ENV.fetch("BENCH_MEMORY_MESSAGES", 1_000_000))
ROUNDS = Integer(ENV.fetch("BENCH_MEMORY_ROUNDS", 100))
WARM_UP_ROUNDS = Integer(ENV.fetch("BENCH_MEMORY_WARM_UP", 10))
MAX_WARM_UP_ROUNDS = 100
GOAL_MB = 1.0

WM_USER = 0x0400
VK_A = 0x41
VK_DELETE = 0x2E              # "Delete\tEdit/Delete": a shortcut replayed without a menu bar
DELETE_COMMAND = 21021
SWP_SILENT = 0x1803           # no size, no move, no client size or move to follow
SWP_SHOWWINDOW = 0x0040
SWP_HIDEWINDOW = 0x0080
WS_POPUP = 0x8000_0000
WINDOWED = 0x14CF_0000        # a framed main window's style, caption included
HALF_CAPTION = WINDOWED & ~Win32::WS_BORDER # counts as full screen
KEY_DOWN = HostSim::Input.key_lparam
KEY_REPEAT = HostSim::Input.key_lparam(repeat: true)
KEY_UP = HostSim::Input.key_lparam(up: true)

# Counts what it is given; the counts are Fixnums, so the observers make no objects.
class Listener
  attr_reader :count

  def initialize
    @count = 0
  end

  %i[swo_on_switch_full_screen swo_on_menu_bar_changed swo_on_enter_size_move swo_on_size_move
     swo_on_exit_size_move swo_on_viewport_size swo_on_viewport_border_changed swp_on_key_down
     swp_on_key_extended swp_on_key_up swp_on_mouse_enter swp_on_mouse_move swp_on_mouse_leave
     swp_on_lbutton_up swp_on_page_selected swo_on_page_selected
     swo_on_scenes_bar_visibility_changed swo_on_status_bar_visibility_changed
     swo_on_toolbar_container_filled swo_on_toolbar_container_emptied].each do |event|
    define_method(event) do |*_|
      @count += 1
      nil
    end
  end

  # Keeps every press from the view.
  def swp_on_lbutton_down(_x, _y)
    @count += 1
    1
  end
end

# Raises from one event; its swo_error hears of it.
class Grumbler
  attr_reader :errors

  def initialize
    @errors = 0
  end

  def swo_on_viewport_size(_width, _height)
    raise ArgumentError, "grumble"
  end

  def swo_error(_exception)
    @errors += 1
  end
end

# Stays registered from start to end and counts the deferred container events.
class Tally
  attr_reader :visibility_events

  def initialize
    @visibility_events = 0
  end

  def swo_on_toolbar_container_visibility_changed(_number, _visible)
    @visibility_events += 1
  end

  def reset
    @visibility_events = 0
  end
end

# A window's own observer: every window event, a press kept from the window.
class Watcher
  %i[swo_on_window_size swp_on_window_key_down swp_on_window_key_extended swp_on_window_key_up
     swp_on_window_mouse_enter swp_on_window_mouse_move swp_on_window_mouse_leave
     swp_on_window_lbutton_up].each do |event|
    define_method(event) { |*_| nil }
  end

  def swp_on_window_lbutton_down(_window, _x, _y)
    1
  end
end

WINDOWS = H.windows
MAIN = WINDOWS[:main_window]
VIEW = WINDOWS[:view]
CONTAINER = WINDOWS[:containers].first
TABS = WINDOWS[:scenes_tabs]
left, top, right, bottom = H.tab_rect(TABS, 1)
TAB_POINT = HostSim::Input.point((left + right) / 2, (top + bottom) / 2)
WIDTH, HEIGHT = H.client_rect(CONTAINER)[2..3]

# The messages of one cycle through the host's hooks.
HOST_CYCLE = [
  [VIEW, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(10, 20)],
  [VIEW, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(-3, 40)],
  [VIEW, Win32::WM_LBUTTONDOWN, 1, HostSim::Input.point(11, 21)],
  [VIEW, Win32::WM_LBUTTONUP, 0, HostSim::Input.point(11, 21)],
  [VIEW, Win32::WM_KEYDOWN, VK_A, KEY_DOWN],
  [VIEW, Win32::WM_KEYDOWN, VK_A, KEY_REPEAT],
  [VIEW, Win32::WM_KEYUP, VK_A, KEY_UP],
  [VIEW, Win32::WM_MOUSELEAVE, 0, 0],
  [VIEW, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(12, 22)],
  [VIEW, Win32::WM_STYLECHANGED, Win32::GWL_EXSTYLE, [:style, Win32::WS_EX_CLIENTEDGE, 0]],
  [VIEW, Win32::WM_STYLECHANGED, Win32::GWL_EXSTYLE, [:style, 0, Win32::WS_EX_CLIENTEDGE]],
  [VIEW, WM_USER + 7, 0, 0],
  [MAIN, Win32::WM_SIZING, 8, :rect],
  [MAIN, Win32::WM_MOVING, 0, :rect],
  [MAIN, Win32::WM_ENTERSIZEMOVE, 0, 0],
  [MAIN, Win32::WM_EXITSIZEMOVE, 0, 0],
  [MAIN, Win32::WM_WINDOWPOSCHANGED, 0, [:window_pos, SWP_SILENT]],
  [MAIN, Win32::WM_STYLECHANGED, Win32::GWL_STYLE, [:style, WINDOWED, HALF_CAPTION]],
  [MAIN, Win32::WM_STYLECHANGED, Win32::GWL_STYLE, [:style, HALF_CAPTION, WINDOWED]],
  [MAIN, WM_USER + 7, 0, 0],
  [WINDOWS[:status_bar], Win32::WM_WINDOWPOSCHANGED, 0, [:window_pos, SWP_SILENT | SWP_SHOWWINDOW]],
  [WINDOWS[:scenes_bar], Win32::WM_WINDOWPOSCHANGED, 0, [:window_pos, SWP_SILENT | SWP_SHOWWINDOW]],
  [TABS, Win32::WM_LBUTTONUP, 0, TAB_POINT],
  [TABS, 0x130C, 2, 0], # TCM_SETCURSEL
].freeze

# Messages whose own work (the host laying its windows out, the tab control taking a
# click, an observer's exception) takes many times a hook's, sent less often.
SLOW_CYCLE = [
  [VIEW, Win32::WM_SIZE, 0, HostSim::Input.point(640, 480)],
  [TABS, Win32::WM_LBUTTONDOWN, 1, TAB_POINT],
  [TABS, Win32::WM_LBUTTONUP, 0, TAB_POINT],
  # A container sized to nothing and back: a fill check each time, the last one
  # replacing the one before.
  [CONTAINER, Win32::WM_SIZE, 0, 0],
  [CONTAINER, Win32::WM_SIZE, 0, HostSim::Input.point(WIDTH, HEIGHT)],
].freeze
SLOW_SHARE = 20 # one slow cycle for every so many of the others

# The messages of one cycle through an observed window's hook.
def window_cycle(window)
  [
    [window, Win32::WM_SIZE, 0, HostSim::Input.point(200, 100)],
    [window, Win32::WM_KEYDOWN, VK_A, KEY_DOWN],
    [window, Win32::WM_KEYDOWN, VK_A, KEY_REPEAT],
    [window, Win32::WM_KEYUP, VK_A, KEY_UP],
    [window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(5, 6)],
    [window, Win32::WM_MOUSELEAVE, 0, 0],
    [window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(7, 8)],
    [window, Win32::WM_LBUTTONDOWN, 1, HostSim::Input.point(7, 8)],
    [window, Win32::WM_LBUTTONUP, 0, HostSim::Input.point(7, 8)],
    [window, WM_USER + 7, 0, 0],
  ]
end

# What the load did, for the figures at the end.
STATS = Hash.new(0)
DEAD_WINDOWS = []
TALLY = Tally.new
S.add_observer(TALLY)
LISTENERS = []
GRUMBLER = Grumbler.new
S.add_observer(GRUMBLER)

def new_window
  window = H.create_test_window("MemoryLoadWindow", WS_POPUP, 0, nil, 0, 0, 200, 100)
  STATS[:windows] += 1
  window
end

# Some windows die with their observers still set: the next set_window_observer
# forgets them.
def destroy(window)
  H.destroy_window(window)
  DEAD_WINDOWS << window
end

def observe(window, observer = Watcher.new)
  S.set_window_observer(window, observer) or raise "set_window_observer(#{window}) refused"
end

def change_observers
  LISTENERS << Listener.new
  S.add_observer(LISTENERS.last)
  S.remove_observer(LISTENERS.shift) if LISTENERS.size > 3
  deaf = Array.new(5) { Object.new }
  deaf.each { |o| S.add_observer(o) }
  deaf.each { |o| S.remove_observer(o) }
end

# Four observed windows a round, and the null handle, which watches nothing. One is
# unset and destroyed; one destroyed with its observer set; one unset under someone
# else's subclass (its record stays, inactive), observed again and destroyed; one
# destroyed with its record inactive. The next set_window_observer forgets the records
# of the destroyed ones.
def observed_windows
  windows = Array.new(4) { new_window }
  windows.each { |w| observe(w) }
  S.set_window_observer(nil, Watcher.new) or raise "set_window_observer(nil) refused"
  windows
end

def end_observation(windows)
  plain, _dying, observed_again, inactive = windows
  S.unset_window_observer(plain) or raise "no record for #{plain}"
  [observed_again, inactive].each do |w|
    H::Load.subclass_over(w)
    S.unset_window_observer(w) or raise "no record for #{w}"
  end
  observe(observed_again)
  windows.each { |w| destroy(w) }
end

def toggle(window_visible, &command)
  before = window_visible.call
  command.call
  STATS[:visibility_changes] += 1 if window_visible.call != before
end

CONTAINER_VISIBLE = -> { H.visible?(CONTAINER) }
FLIP_CYCLES = 100
FLIPS = [[CONTAINER, Win32::WM_WINDOWPOSCHANGED, 0, [:window_pos, SWP_SILENT | SWP_HIDEWINDOW]],
         [CONTAINER, Win32::WM_WINDOWPOSCHANGED, 0, [:window_pos, SWP_SILENT | SWP_SHOWWINDOW]]].freeze

# The commands of a round: each paints, defers an event or rebuilds something.
def commands(windows)
  S.switch_full_screen(true)
  S.switch_full_screen(false)
  W.set_background_color(windows[0], [STATS[:rounds] % 256, 40, 60])
  W.set_background_color(windows[1], "red")
  W.set_background_color(VIEW, [20, 20, STATS[:rounds] % 256])
  toggle(CONTAINER_VISIBLE) { S.show_toolbar_container(1, false) }
  toggle(CONTAINER_VISIBLE) { S.show_toolbar_container(1, true) }
  # Container visibility told by messages alone, each one a deferred event: enough of
  # them that a record kept after its event would show in the memory.
  STATS[:visibility_changes] += FLIPS.size * FLIP_CYCLES
  STATS[:messages] += H::Load.send_cycle(FLIPS, FLIP_CYCLES)
  S.set_viewport_border(false)
  S.set_viewport_border(true)
  S.show_status_bar(false)
  S.show_status_bar(true)
  S.show_scenes_bar(false)
  S.show_scenes_bar(true)
  S.activate_scenes_bar_tab(STATS[:rounds] % 3)
  S.set_menu_bar(false)
  STATS[:messages] += H::Load.send_cycle([[VIEW, Win32::WM_KEYDOWN, VK_DELETE, KEY_DOWN],
                                          [VIEW, Win32::WM_KEYUP, VK_DELETE, KEY_UP]], 1)
end

# The simulator's windows record every message that reaches them: the records are
# emptied every round, so that they stay as long as one round's.
def clear_logs
  (H.enum_top_level + H.children(MAIN)).each { |w| H.clear_messages(w) }
end

def round(messages)
  change_observers
  windows = observed_windows
  cycle = HOST_CYCLE + windows.flat_map { |w| window_cycle(w) }
  budget = messages - FLIPS.size * FLIP_CYCLES
  times = [budget / (cycle.size + SLOW_CYCLE.size.fdiv(SLOW_SHARE)), SLOW_SHARE].max.round
  STATS[:messages] += H::Load.send_cycle(SLOW_CYCLE, times / SLOW_SHARE)
  STATS[:messages] += H::Load.send_cycle(cycle, times)
  commands(windows)
  end_observation(windows)
  clear_logs
  H.pump(25) # the deferred events, fill checks and the shortcut replay
  STATS[:replays] += H.commands(MAIN).count(DELETE_COMMAND)
  S.set_menu_bar(true)
  STATS[:rounds] += 1
end

# Full collections with the stack that earlier native calls left behind cleared: a
# stale copy of a reference there would hold its object.
def collect
  H.clear_machine_stack
  3.times { GC.start(full_mark: true, immediate_sweep: true) }
end

# The objects alive, less the interpreter's own records (T_IMEMO: method caches and the
# like, which the first run of a line of Ruby makes once).
def live_objects
  counts = ObjectSpace.count_objects
  counts[:TOTAL] - counts[:FREE] - counts.fetch(:T_IMEMO, 0)
end

# The counters at rest, kept as Integers in Arrays made up front: a reading leaves no
# object behind that the next one would count.
READINGS = { objects: [], counts_to_settle: [], working_set: [], pagefile: [], private_bytes: [], gdi: [],
             user: [] }.freeze

# The objects alive once the heap has settled: full collections until two counts in a
# row agree. An object the collector cannot free at once (one with a finalizer, kept
# until a later collection runs it; one that a stale word on the machine stack holds
# until the stack is written over) makes a single count wander by tens under load.
def settled_objects
  last = nil
  8.times do |i|
    collect
    count = live_objects
    if count == last
      READINGS[:counts_to_settle] << i + 1
      return count
    end
    last = count
  end
  READINGS[:counts_to_settle] << 0 # never settled: the last count stands
  last
end

def take_reading
  READINGS[:objects] << settled_objects
  C.memory.each { |counter, bytes| READINGS[counter] << bytes }
  gdi, user = C.gui_resources
  READINGS[:gdi] << gdi
  READINGS[:user] << user
end

def mb(bytes)
  bytes / (1024.0 * 1024.0)
end

# Brings the load to rest and reads the counters, in the same way before and after the
# load: one more set_window_observer forgets the records of the last round's destroyed
# windows, as a plug-in's next call would, and the pending timers run.
def settle
  probe = new_window
  observe(probe)
  S.unset_window_observer(probe)
  destroy(probe)
  pump_until_quiet
  take_reading
end

# Pumps until none of the library's timers is pending: on a loaded machine 25 ms may not
# be enough for all of them, and a deferred event delivered after one reading would
# fall into the next.
def pump_until_quiet
  20.times do
    H.pump(25)
    break if C.library_calls[:timers_pending].zero?
  end
end

# A counter before and after the load, in MB.
def difference(counter)
  before, _, after = READINGS[counter]
  format("%.1f -> %.1f MB (%+.2f)", mb(before), mb(after), mb(after - before))
end

# The counters' first answers intern their names (a String each): that happens now.
live_objects
C.memory
C.gui_resources

per_round = MESSAGES / ROUNDS
# The warm-up goes on, ten rounds at a time, until Ruby's heap has not grown for ten
# rounds: the interpreter keeps the pages it grows into, and how many the load's garbage
# needs before the collector settles differs by Ruby (3.3 and 3.4 grew by a megabyte of
# them within the first fifty rounds after ten, then not at all).
warm_up_rounds = 0
loop do
  pages = GC.stat(:heap_allocated_pages)
  WARM_UP_ROUNDS.times { round(per_round) }
  warm_up_rounds += WARM_UP_ROUNDS
  break if warm_up_rounds >= MAX_WARM_UP_ROUNDS
  break if warm_up_rounds > WARM_UP_ROUNDS && GC.stat(:heap_allocated_pages) == pages
end
settle
STATS.clear
TALLY.reset
errors_before = GRUMBLER.errors
started = Process.clock_gettime(Process::CLOCK_MONOTONIC)
# Read halfway too: a leak grows with the load, what the first use of a path made once
# does not.
(ROUNDS / 2).times { round(per_round) }
settle
(ROUNDS - ROUNDS / 2).times { round(per_round) }
settle
seconds = Process.clock_gettime(Process::CLOCK_MONOTONIC) - started

calls = C.library_calls
records_left = DEAD_WINDOWS.count { |w| S.unset_window_observer(w) }
collect
watchers_alive = ObjectSpace.each_object(Watcher).count
listeners_alive = ObjectSpace.each_object(Listener).count
# The library's brushes still in existence must be the class backgrounds it put in
# place, and nothing else.
sample = new_window
class_brushes = [H.class_brush(sample), H.class_brush(VIEW)]
H.destroy_window(sample)
stray_brushes = C.library_brushes - class_brushes

# Windows counts private bytes; Wine leaves them at 0, and its pagefile usage (the
# process's anonymous memory) is the same measure there.
private_counter = READINGS[:private_bytes].first.positive? ? :private_bytes : :pagefile
growth = mb(READINGS[private_counter].last - READINGS[private_counter].first)
objects_before, objects_halfway, objects_after = READINGS[:objects]
gui_counted = !READINGS[:user].include?(nil)
puts format("memory: %d messages through the hooks in %d rounds of %d, after %d rounds of warm-up, " \
            "%.1f s: %d windows observed, %d observers added and removed",
            STATS[:messages], STATS[:rounds], per_round, warm_up_rounds, seconds, STATS[:windows],
            6 * STATS[:rounds])
private_bytes = private_counter == :private_bytes ? difference(:private_bytes) : "not counted (0 under Wine)"
puts "memory: working set #{difference(:working_set)}, pagefile usage #{difference(:pagefile)}, " \
     "private bytes #{private_bytes}"
puts format("memory: Ruby objects alive after full collections (T_IMEMO aside): %d before, %d halfway, " \
            "%d after (counts until two agreed: %s; 0: never)",
            objects_before, objects_halfway, objects_after, READINGS[:counts_to_settle].join(", "))
if gui_counted
  puts format("memory: GetGuiResources: GDI objects %d -> %d, USER objects %d -> %d",
              READINGS[:gdi].first, READINGS[:gdi].last, READINGS[:user].first, READINGS[:user].last)
else
  puts "memory: GetGuiResources counts no GDI or USER objects here (Wine answers 0); what the library " \
       "took and gave back, counted at its imports:"
end
puts format("memory: brushes %d made, %d deleted, %d left: the class backgrounds in place, %d besides; " \
            "device contexts %d taken, %d released",
            calls[:brushes_made], calls[:brushes_deleted], C.library_brushes.size, stray_brushes.size,
            calls[:dcs_taken], calls[:dcs_released])
puts format("memory: timers %d started, %d killed, %d pending; container visibility events %d deferred, " \
            "%d delivered; shortcuts replayed %d; observer errors %d reported",
            calls[:timers_started], calls[:timers_killed], calls[:timers_pending], STATS[:visibility_changes],
            TALLY.visibility_events, STATS[:replays], GRUMBLER.errors - errors_before)
puts format("memory: window observer records left for %d destroyed windows: %d; still alive: %d window " \
            "observers, %d listeners (%d registered)",
            DEAD_WINDOWS.size, records_left, watchers_alive, listeners_alive, LISTENERS.size)
leaks = {
  "brushes" => stray_brushes.size,
  "device contexts" => calls[:dcs_taken] - calls[:dcs_released],
  "timers" => calls[:timers_pending],
  "deferred events" => STATS[:visibility_changes] - TALLY.visibility_events,
  "window observer records" => records_left,
  "window observers" => watchers_alive,
  "listeners" => listeners_alive - LISTENERS.size,
  "GDI objects" => gui_counted ? READINGS[:gdi].last - READINGS[:gdi].first : 0,
  "USER objects" => gui_counted ? READINGS[:user].last - READINGS[:user].first : 0,
}.reject { |_, n| n.zero? }
puts format("%-70s %6.3f  (goal <= %.2f) %s", "P4  memory growth over #{STATS[:messages]} messages, MB",
            growth, GOAL_MB, growth <= GOAL_MB ? "ok" : "OVER")
# A few objects come and go between readings (a registry copied while a delivery walked
# it, say); an object kept per round would add one a round.
object_growth = objects_after - objects_before
object_limit = (objects_before * 0.001).ceil
puts format("%-70s %6d  (goal <= %d) %s", "P4  Ruby objects alive, growth over the load", object_growth,
            object_limit, object_growth <= object_limit ? "ok" : "GROWING")
puts format("%-70s %6d  (goal 0) %s", "P4  left behind: brushes, DCs, timers, deferred events, observers",
            leaks.values.sum(&:abs), leaks.empty? ? "ok" : "LEAK #{leaks}")
