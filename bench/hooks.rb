# Costs of the window hooks, each measured side by side with a physical reference in the
# same run (in turns within each measurement, median of the rounds' ratios):
# - every message kind a hook handles, against a bare subclass procedure on a window of
#   the same class with the same children (the "twin"), which only passes it on;
# - an event to one responding observer, against a bare procedure that calls one Ruby
#   method and passes the message on, with the one protection and the one question
#   that any delivery needs (asked and called under one rb_protect); beside it, against
#   the bare calling procedure alone;
# - a window's own observer that answers none of its events, against a bare procedure
#   that asks the one question a message (whether the observer answers the event) the
#   cheaper of the two ways that keep Ruby code from running unprotected, and passes
#   the message on.
# Objects allocated per message come from GC.stat around the same sends.
require "host_kit/host"
require "zyl_insides"

HostSim.start(version: "17.3.116", pages: %w[Front Top Left]) # pages: tabs to click on
require "zyl_vistrel"

H = HostSim
B = HostSim::Bench
S = Zyl::Vistrel::Sketchup
TURNS = 50 # the turns a measurement's messages are sent in (in_turns)
N = [Integer(ENV.fetch("BENCH_MESSAGES", 50_000)) / TURNS, 1].max * TURNS
ROUNDS = Integer(ENV.fetch("BENCH_ROUNDS", 9))

WM_USER_7 = 0x0407
WM_COMMAND = 0x0111
WM_PARENTNOTIFY = 0x0210
WM_SIZING = 0x0214
WM_MOVING = 0x0216
WM_EXITSIZEMOVE = 0x0232
WM_MOUSELEAVE = 0x02A3
WM_LBUTTONDBLCLK = 0x0203
TCM_SETCURSEL = 0x130C
TCM_DELETEITEM = 0x1308
TCM_DELETEALLITEMS = 0x1309
WM_SIZE = 0x0005
WM_STYLECHANGED = 0x007D
WM_WINDOWPOSCHANGED = 0x0047
WM_ENTERSIZEMOVE = 0x0231
WM_KEYDOWN = 0x0100
WM_KEYUP = 0x0101
WM_MOUSEMOVE = 0x0200
WM_LBUTTONDOWN = 0x0201
WM_LBUTTONUP = 0x0202
GWL_STYLE = -16
GWL_EXSTYLE = -20
WS_POPUP = 0x8000_0000
WS_CHILD_VISIBLE = 0x5000_0000
POINT = (7 << 16) | 5
KEY_DOWN = 1
KEY_UP = (3 << 30) | 1

HOOKED = {
  main_window: H.main_window, view: H.view, status_bar: H.windows[:status_bar],
  scenes_bar: H.windows[:scenes_bar], scenes_tabs: H.windows[:scenes_tabs],
  container: H.windows[:containers][0],
}.freeze

# A window of the same class as `window` under `parent`, in the same place, docked the
# same way, with the same tabs and twins of its children.
def twin_of(window, parent)
  name = H.class_name(window)
  left, top, right, bottom = H.window_rect(window)
  dock = H.dock(window)
  copy = if name.start_with?("msctls_", "SysTab")
           H.create_control(parent, name, WS_CHILD_VISIBLE, dock, 0)
         else
           H.create_child(parent, name, dock, 0, H.visible?(window))
         end
  x, y = H.client_origin(H.parent(window))
  H.move_window(copy, left - x, top - y, right - left, bottom - top)
  H.tab_texts(window).each_with_index { |text, i| H.insert_tab(copy, i, text) } if name.start_with?("SysTab")
  H.direct_children(window).each { |child| twin_of(child, copy) }
  copy
end

# The twins sit as the hooked windows do, so that what a message sets off further up (a
# tab control's click notice to its bar and the frame) goes through as many procedures.
frame = H.create_main_frame(H.class_name(HOOKED[:main_window]), "bench", nil)
TWINS = %i[view status_bar scenes_bar container].map { |role| [role, twin_of(HOOKED[role], frame)] }.to_h
TWINS[:scenes_tabs] = H.direct_children(TWINS[:scenes_bar]).find { |w| H.class_name(w).start_with?("SysTab") }
TWINS[:main_window] = frame
TWINS.each_value { |w| B.subclass_pass_through(w) }

container_size = H.client_rect(HOOKED[:container]).then { |l, t, r, b| ((b - t) << 16) | (r - l) }
# The middle of the first tab, the same on the twin's tabs.
ON_A_TAB = H.tab_rect(HOOKED[:scenes_tabs], 0).then { |l, t, r, b| (((t + b) / 2) << 16) | ((l + r) / 2) }
VK_C = 0x43 # "Ctrl+C" in the host's shortcut list: a key the map holds once it is built
VK_F7 = 0x76 # in no shortcut
raise "the bench's host has no Ctrl+C shortcut" unless H.config[:shortcuts].any? { |s| s.start_with?("Ctrl+C\t") }
raise "the bench's host has a shortcut on F7" if H.config[:shortcuts].any? { |s| s =~ /\AF7\t|\+F7\t/ }
# [role, message, wparam, lparam]: every message kind a hook reads, each one it finds no
# event in, or one whose event no observer hears.
CASES = [
  [:view, WM_USER_7, 0, 0], [:view, WM_KEYDOWN, VK_C, KEY_DOWN], [:view, WM_KEYUP, VK_C, KEY_UP],
  [:view, WM_KEYUP, VK_F7, KEY_UP], [:view, WM_MOUSEMOVE, 0, POINT], [:view, WM_MOUSELEAVE, 0, 0],
  [:view, WM_LBUTTONDOWN, 0, POINT], [:view, WM_LBUTTONUP, 0, POINT],
  [:view, WM_SIZE, 0, POINT], [:view, WM_STYLECHANGED, GWL_EXSTYLE, :style],
  [:main_window, WM_WINDOWPOSCHANGED, 0, :window_pos], [:main_window, WM_STYLECHANGED, GWL_STYLE, :style],
  [:main_window, WM_ENTERSIZEMOVE, 0, 0], [:main_window, WM_EXITSIZEMOVE, 0, 0],
  [:main_window, WM_SIZING, 8, :rect], [:main_window, WM_MOVING, 0, :rect],
  [:main_window, WM_COMMAND, 1, 0], [:main_window, WM_PARENTNOTIFY, 2, 0],
  [:status_bar, WM_WINDOWPOSCHANGED, 0, :window_pos], [:status_bar, WM_STYLECHANGED, GWL_STYLE, :style],
  [:scenes_bar, WM_WINDOWPOSCHANGED, 0, :window_pos], [:scenes_tabs, WM_USER_7, 0, 0],
  [:scenes_tabs, WM_LBUTTONDOWN, 0, ON_A_TAB], [:scenes_tabs, WM_LBUTTONDBLCLK, 0, ON_A_TAB],
  [:scenes_tabs, WM_LBUTTONUP, 0, ON_A_TAB], [:scenes_tabs, TCM_SETCURSEL, 0, 0],
  [:scenes_tabs, TCM_DELETEITEM, 99, 0],
  [:container, WM_WINDOWPOSCHANGED, 0, :window_pos], [:container, WM_SIZE, 0, container_size],
].freeze
NAMES = { WM_USER_7 => "WM_USER+7", WM_SIZE => "WM_SIZE", WM_STYLECHANGED => "WM_STYLECHANGED",
          WM_WINDOWPOSCHANGED => "WM_WINDOWPOSCHANGED", WM_ENTERSIZEMOVE => "WM_ENTERSIZEMOVE",
          WM_EXITSIZEMOVE => "WM_EXITSIZEMOVE", WM_SIZING => "WM_SIZING", WM_MOVING => "WM_MOVING",
          WM_COMMAND => "WM_COMMAND", WM_PARENTNOTIFY => "WM_PARENTNOTIFY(destroy)",
          WM_KEYDOWN => "WM_KEYDOWN", WM_KEYUP => "WM_KEYUP", WM_MOUSEMOVE => "WM_MOUSEMOVE",
          WM_MOUSELEAVE => "WM_MOUSELEAVE", WM_LBUTTONDOWN => "WM_LBUTTONDOWN", WM_LBUTTONUP => "WM_LBUTTONUP",
          WM_LBUTTONDBLCLK => "WM_LBUTTONDBLCLK", TCM_SETCURSEL => "TCM_SETCURSEL",
          TCM_DELETEITEM => "TCM_DELETEITEM(none)", TCM_DELETEALLITEMS => "TCM_DELETEALLITEMS" }.freeze

# The host's states a message's cost may depend on, each measured with the cases it
# changes: before the menu bar first goes the shortcut map is empty, after a round trip
# of the menu bar it holds the host's shortcuts (a key release of Ctrl+C's C then finds
# its key in it, and the menu present); a scenes bar with pages (tabs) or without.
PAGES = H.tab_texts(HOOKED[:scenes_tabs])
raise "the bench's host has no pages" if PAGES.empty?
def key_name(key)
  role, message, wparam, = key
  format("%-12s %-24s", role, NAMES[message] + (message == WM_KEYUP ? (wparam == VK_C ? " C" : " F7") : ""))
end
MAP_CASES = CASES.select { |role, message, *| role == :view && [WM_KEYDOWN, WM_KEYUP].include?(message) } +
            [[:main_window, WM_WINDOWPOSCHANGED, 0, :window_pos]]
NO_PAGE_CASES = CASES.select { |role, *| role == :scenes_tabs } + [[:scenes_tabs, TCM_DELETEALLITEMS, 0, 0]]

def set_pages(present)
  [HOOKED[:scenes_tabs], TWINS[:scenes_tabs]].each do |tabs|
    H.send_message(tabs, TCM_DELETEALLITEMS, 0, 0)
    PAGES.each_with_index { |text, i| H.insert_tab(tabs, i, text) } if present
  end
end

class Listener
  def swp_on_lbutton_down(_x, _y)
    nil
  end
end
LISTENER = Listener.new
DEAF = Array.new(10) { Object.new }
CALLING = twin_of(HOOKED[:view], frame)
B.subclass_calling(CALLING, WM_LBUTTONDOWN, LISTENER, :swp_on_lbutton_down)
CALLING_SAFELY = twin_of(HOOKED[:view], frame)
B.subclass_calling_safely(CALLING_SAFELY)

OBSERVED = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
BARE_OBSERVED = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
B.subclass_pass_through(BARE_OBSERVED)
WINDOW_OBSERVER = Object.new
S.set_window_observer(OBSERVED, WINDOW_OBSERVER)
WINDOW_CASES = [[WM_LBUTTONDOWN, 0, POINT], [WM_MOUSEMOVE, 0, POINT], [WM_KEYDOWN, 0x43, KEY_DOWN],
                [WM_SIZE, 0, POINT]].freeze
# The events the observed window's messages make, asked of the same observer.
WINDOW_EVENTS = { WM_LBUTTONDOWN => :swp_on_window_lbutton_down, WM_MOUSEMOVE => :swp_on_window_mouse_move,
                  WM_KEYDOWN => :swp_on_window_key_down, WM_SIZE => :swo_on_window_size }.freeze
ASKING = %i[checked protected].map do |way|
  window = H.create_test_window("BenchObserved", WS_POPUP, 0, nil, 0, 0, 200, 100)
  B.subclass_asking(window, WINDOW_OBSERVER, way, WINDOW_EVENTS)
  [way, window]
end.to_h.freeze

def time(window, message, wparam, lparam)
  H.clear_messages(window)
  B.send_many(window, message, wparam, lparam, N)
end

# Objects allocated by the sends themselves, less the one Float their time comes in.
def allocations(window, message, wparam, lparam)
  before = GC.stat(:total_allocated_objects)
  time(window, message, wparam, lparam)
  GC.stat(:total_allocated_objects) - before - 1
end

# The windows' times for N messages each, sent in turns of N / TURNS messages a window
# (every other turn in the reverse order). Under Wine the window system's own calls
# switch between two paces some 25 % apart for seconds at a time: a WM_SIZE that lays out
# children took 75 or 95 us, so one window timed for all its messages right after the
# other came out anywhere from 0.80 to 1.33 times it; taken in turns, every side gets
# the same share of each pace.
def in_turns(windows, message, wparam, lparam)
  totals = Array.new(windows.size, 0.0)
  TURNS.times do |turn|
    order = (0...windows.size).to_a
    order.reverse! if turn.odd?
    order.each do |i|
      H.clear_messages(windows[i])
      totals[i] += B.send_many(windows[i], message, wparam, lparam, N / TURNS)
    end
  end
  totals
end

# Real moves of the main window and of its twin, each moved to and fro by MoveWindow at
# its own size (a move sends the position messages a hook sees, WM_WINDOWPOSCHANGED with
# a move among them), timed as in_turns does.
MOVES = 2_000
def moves_in_turns(windows)
  rects = windows.map { |w| H.window_rect(w) }
  totals = Array.new(windows.size, 0.0)
  TURNS.times do |turn|
    order = (0...windows.size).to_a
    order.reverse! if turn.odd?
    order.each do |i|
      left, top, right, bottom = rects[i]
      H.clear_messages(windows[i])
      start = Process.clock_gettime(Process::CLOCK_MONOTONIC)
      (MOVES / TURNS).times { |k| H.move_window(windows[i], left + (k & 1) * 8, top, right - left, bottom - top) }
      totals[i] += Process.clock_gettime(Process::CLOCK_MONOTONIC) - start
    end
  end
  totals
end

def median(values)
  values.sort[values.size / 2]
end

# One round of every measurement, each case in turns with its reference, so that a change
# of the machine's speed touches both sides of a ratio alike.
def round
  t = {}
  measure_cases(t, "map empty, pages", CASES)
  t[:bare_moves], t[:hooked_moves] = moves_in_turns([TWINS[:main_window], HOOKED[:main_window]])
  WINDOW_CASES.each do |message|
    windows = [BARE_OBSERVED, *ASKING.values, OBSERVED]
    keys = [:bare_observed, *ASKING.keys, :observed]
    keys.zip(in_turns(windows, *message)) { |key, seconds| t[[key, *message]] = seconds }
  end
  t[:ruby_call] = B.funcall_many(LISTENER, :swp_on_lbutton_down, N)
  t[:respond_to] = B.respond_to_many(DEAF[0], :swp_on_lbutton_down, N)
  t[:safe_respond_to] = B.safe_respond_to_many(DEAF[0], :swp_on_lbutton_down, N)
  t[:protect] = B.protect_many(N)
  S.add_observer(LISTENER)
  t[:calling], t[:calling_safely], t[:one_observer] =
    in_turns([CALLING, CALLING_SAFELY, HOOKED[:view]], WM_LBUTTONDOWN, 0, POINT)
  S.remove_observer(LISTENER)
  t
end

def measure_cases(t, state, cases)
  cases.each do |role, *message|
    t[[:bare, state, role, *message]], t[[:hooked, state, role, *message]] =
      in_turns([TWINS[role], HOOKED[role]], *message)
  end
end

# The rounds of the later states, after the menu bar's round trip built the map.
def later_round
  t = {}
  measure_cases(t, "map built, pages", MAP_CASES)
  set_pages(false)
  measure_cases(t, "no pages", NO_PAGE_CASES)
  set_pages(true)
  t
end

rounds = Array.new(ROUNDS) { round }
menu = H.get_menu(HOOKED[:main_window])
H.set_menu(HOOKED[:main_window], nil)
H.set_menu(HOOKED[:main_window], menu)
raise "the menu bar did not come back" unless H.get_menu(HOOKED[:main_window]) == menu
later_rounds = Array.new(ROUNDS) { later_round }
rounds.zip(later_rounds) { |t, later| t.merge!(later) }
# Every state's cases, in the order their lines are printed, each with what it needs
# set up for its objects' count.
STATE_CASES = [["map empty, pages", CASES, nil], ["map built, pages", MAP_CASES, nil],
               ["no pages", NO_PAGE_CASES, false]].freeze
ratio = ->(&f) { median(rounds.map(&f)) }
ns = ->(key) { median(rounds.map { |t| t[key] }) / N * 1e9 }

def row(name, ratio, goal, extra = "")
  puts format("%-80s %6.3f  (goal <= %.2f) %s%s", name, ratio, goal, ratio <= goal ? "ok" : "OVER", extra)
end

puts format("%d messages a measurement, %d rounds; per call: one Ruby call %.0f ns, one respond_to? %.0f ns " \
            "(%.0f ns with the checks that it runs no Ruby code), one rb_protect %.0f ns",
            N, ROUNDS, ns.call(:ruby_call), ns.call(:respond_to), ns.call(:safe_respond_to), ns.call(:protect))
row(format("P1  %-12s %-24s %-16s no observer / bare", :main_window, "moved (MoveWindow)", ""),
    ratio.call { |t| t[:hooked_moves] / t[:bare_moves] }, 1.05,
    format(" (%.1f us a move, the bare twin's)", ns.call(:bare_moves) * N / MOVES / 1000))
# The map stays built from here on; the objects of the first state's cases are counted
# with the map built (the later cases show the same kinds with the map either way).
STATE_CASES.each do |state, cases, pages|
  set_pages(false) if pages == false
  cases.each do |role, *message|
    r = ratio.call { |t| t[[:hooked, state, role, *message]] / t[[:bare, state, role, *message]] }
    extra = allocations(HOOKED[role], *message) - allocations(TWINS[role], *message)
    row(format("P1  %s %-16s no observer / bare", key_name([role, *message]), state), r, 1.05,
        format(", %.3f objects a message", extra.to_f / N))
  end
  set_pages(true) if pages == false
end
# A delivery needs one protection (no exception may unwind through the procedure) and
# asks its observer first; the bare calling procedure does neither. Its floor is that
# procedure asking and calling under one rb_protect.
row("P2  event to one responding observer / its floor", ratio.call { |t| t[:one_observer] / t[:calling_safely] }, 1.15,
    format(" (a bare procedure asking respond_to? and calling it under one rb_protect; " \
           "against the bare calling procedure alone: %.3f)", ratio.call { |t| t[:one_observer] / t[:calling] }))
# Whether the observer answers the event is one question a message: no cache can stand
# in for it, as the observer may define the method at any time. Asking it may run Ruby
# code (its own respond_to? or respond_to_missing?), so it is asked either under a
# protection or after the two checks that say it runs none: the floor is a bare
# procedure asking it the cheaper of the two ways (beside it, against the bare
# pass-through procedure alone).
WINDOW_CASES.each do |message|
  row(format("    a window's observer answering nothing, %-16s / bare asking it", NAMES[message[0]]),
      ratio.call { |t| t[[:observed, *message]] / [t[[:checked, *message]], t[[:protected, *message]]].min }, 1.05,
      format(" (against the bare procedure alone: %.3f)",
             ratio.call { |t| t[[:observed, *message]] / t[[:bare_observed, *message]] }))
end
