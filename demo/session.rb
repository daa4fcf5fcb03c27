# A plug-in author's first look: the simulated host starts, the library loads in it,
# and this prints what the library offers, what it read from the host, and what an
# observer sees of a short session.
require "host_kit/host"
require "zyl_insides"
require "observers"

HostSim.start(version: "17.3.116", locale: :english, pages: ["Ground floor", "First floor", "Roof"])
require "zyl_vistrel"
V = Zyl::Vistrel

def section(title)
  puts "", "== #{title}"
end

# Lines of up to WIDTH characters: the items joined with ", " (a line that goes on ends
# in ","), the first line after LABEL, the others indented as far.
def wrapped(label, items, width = 100)
  lines = [+""]
  items.each do |item|
    lines << +"" if !lines.last.empty? && label.size + lines.last.size + item.size + 2 > width
    lines.last << (lines.last.empty? ? item : ", #{item}")
  end
  last = lines.size - 1
  lines.each_with_index.map { |line, i| (i.zero? ? label : " " * label.size) + line + (i < last ? "," : "") }
end

section "Host"
puts "Sketchup.version            #{Sketchup.version}"
rules = HostSim::Probe.init_host_cache.reject { |k, _| %i[sketchup color language_handler].include?(k) }
puts wrapped("generation rules derived    ", rules.map { |k, v| "#{k}: #{v.inspect}" })
puts "main frame                  0x#{HostSim.main_window.to_s(16)}  view 0x#{HostSim.view.to_s(16)}"

section "Zyl::Vistrel: its functions, by name/arity"
V.constants.sort.map { |c| V.const_get(c) }.grep(Module).unshift(V).each do |mod|
  functions = mod.singleton_methods(false).sort.map { |f| "#{f}/#{mod.method(f).arity}" }
  puts wrapped(format("%-24s ", mod.name), functions.empty? ? ["-"] : functions)
end

section "Keyboard"
k = V::Keyboard
[0x41, 0x0D, 0x15, 0x20, 0x25, 0x6A, 0x70, 0xBB, 0xDC, 0x07].each do |code|
  puts format("get_key_name(0x%02X)   %s", code, k.get_key_name(code).inspect)
end
puts "- the user holds Ctrl down (and no other key)"
HostSim.set_key_down(0x11, true)
%w[ctrl Control alt].each { |name| puts format("key_down?(%-9s) %s", name.inspect, k.key_down?(name)) }
HostSim.set_key_down(0x11, false)
puts "- the user lets Ctrl go"
puts format("key_down?(%-9s) %s", "ctrl".inspect, k.key_down?("ctrl"))

section "The host's menu bar, read through Menu"
def print_menu(menu, depth = 0)
  (0...V::Menu.get_item_count(menu)).each do |pos|
    text = V::Menu.get_item_string_by_pos(menu, pos)
    sub = V::Menu.get_sub_menu(menu, pos)
    flags = [("checked" if V::Menu.is_item_checked_by_pos?(menu, pos)),
             ("grayed" if V::Menu.is_item_grayed_by_pos?(menu, pos))].compact
    id = V::Menu.get_item_id(menu, pos)
    label = if text.nil? then "----"
            elsif text.size > 34 then "#{text[0, 30].inspect[0...-1]}...\" (#{text.size} characters)"
            else text.inspect
            end
    puts format("%s%-36s %s%s", "  " * depth, label, sub ? "" : "id #{id}", flags.empty? ? "" : " (#{flags.join(", ")})")
      .rstrip
    print_menu(sub, depth + 1) if sub
  end
end
print_menu(HostSim.menu_bar)

section "An observer's view of a short session"
class PrintingObserver
  %i[swo_on_menu_bar_changed swo_on_viewport_size swp_on_key_down swp_on_key_up swp_on_mouse_enter
     swp_on_mouse_move swp_on_mouse_leave swp_on_lbutton_down swp_on_lbutton_up].each do |event|
    define_method(event) do |*args|
      puts format("  %-26s %s", event, args.map(&:inspect).join(", "))
      @consume_clicks && event == :swp_on_lbutton_down ? 1 : nil
    end
  end
  attr_writer :consume_clicks
end
observer = PrintingObserver.new
V::Sketchup.add_observer(observer)
view = HostSim.view
main = HostSim.main_window
step = ->(text) { puts "- #{text}" }

step["the user moves the mouse into the view and clicks"]
HostSim.send_message(view, Msg::WM_MOUSEMOVE, 0, Msg.point(120, 80))
HostSim.send_message(view, Msg::WM_LBUTTONDOWN, 1, Msg.point(121, 80))
HostSim.send_message(view, Msg::WM_LBUTTONUP, 0, Msg.point(121, 80))
step["the observer starts consuming clicks: the view does not see the next one"]
observer.consume_clicks = true
HostSim.clear_messages(view)
HostSim.send_message(view, Msg::WM_LBUTTONDOWN, 1, Msg.point(122, 81))
puts "  view received WM_LBUTTONDOWN: #{Msg.received(view).include?(Msg::WM_LBUTTONDOWN)}"
step["a plug-in takes the menu bar away"]
HostSim.set_menu(main, nil)
step["the user types C in the view, holding Ctrl down; 10 ms later the host runs Edit/Copy"]
HostSim.clear_messages(main)
HostSim.set_key_down(0x11, true)
HostSim.send_message(view, Msg::WM_KEYDOWN, 0x43, Msg.key_lparam)
HostSim.send_message(view, Msg::WM_KEYUP, 0x43, Msg.key_lparam(up: true))
HostSim.set_key_down(0x11, false)
puts "  commands run at once: #{HostSim.commands.inspect}"
HostSim.pump(50)
puts "  commands run after 50 ms: #{HostSim.commands.inspect} (Edit/Copy is #{HostSim.command_id("Edit/Copy")})"
step["the menu bar comes back; the mouse leaves"]
HostSim.set_menu(main, HostSim.menu_bar)
HostSim.send_message(view, Msg::WM_MOUSELEAVE, 0, 0)
V::Sketchup.remove_observer(observer)

# --- Full screen, the menu bar and the viewport's border ---------------------------
section "Full screen and back, without the menu bar and the view's border"
class LayoutPrinter
  %i[swo_on_switch_full_screen swo_on_menu_bar_changed swo_on_viewport_border_changed].each do |event|
    define_method(event) { |*args| puts format("    %-32s %s", event, args.map(&:inspect).join(", ")) }
  end
end
layout_printer = LayoutPrinter.new
V::Sketchup.add_observer(layout_printer)
sketchup = V::Sketchup
show_frame = lambda do |label|
  puts format("  %-15s style 0x%08X, at %p, menu bar %s, view border %s", label,
              HostSim.window_style(main, Msg::GWL_STYLE), HostSim.window_rect(main),
              sketchup.is_menu_bar_set?, sketchup.is_viewport_border_set?)
end
show_frame["windowed"]
[["switch_full_screen", true], ["set_menu_bar", false], ["set_viewport_border", false]].each do |command, arg|
  puts "  #{command}(#{arg}) -> #{sketchup.send(command, arg)}"
end
show_frame["full screen"]
[["set_viewport_border", true], ["set_menu_bar", true], ["switch_full_screen", false]].each do |command, arg|
  puts "  #{command}(#{arg}) -> #{sketchup.send(command, arg)}"
end
show_frame["windowed again"]
V::Sketchup.remove_observer(layout_printer)

# --- The bars and a toolbar container -----------------------------------------------
section "The status bar, the scenes bar and a toolbar container"
class BarPrinter
  %i[swo_on_status_bar_visibility_changed swo_on_scenes_bar_visibility_changed swo_on_page_selected
     swo_on_toolbar_container_visibility_changed swo_on_toolbar_container_filled
     swo_on_toolbar_container_emptied].each do |event|
    define_method(event) do |*args|
      shown = args.map { |a| a.respond_to?(:name) ? a.name.inspect : a.inspect }
      puts format("    %-44s %s", event, shown.join(", "))
    end
  end
end
bar_printer = BarPrinter.new
V::Sketchup.add_observer(bar_printer)
[["show_status_bar", false], ["show_scenes_bar", false], ["show_toolbar_container", 1, false],
 ["show_scenes_bar", true], ["activate_scenes_bar_tab", 2], ["show_status_bar", true],
 ["show_toolbar_container", 1, true]].each do |command, *args|
  puts "  #{command}(#{args.join(", ")}) -> #{V::Sketchup.send(command, *args)}"
  HostSim.pump(30) # the container events come 10 ms later, from a timer
end
puts "  status bar visible #{V::Sketchup.is_status_bar_visible?}, scenes bar visible " \
     "#{V::Sketchup.is_scenes_bar_visible?}, container 1 visible #{V::Sketchup.is_toolbar_container_visible?(1)}"
V::Sketchup.remove_observer(bar_printer)

# --- A window of one's own, watched -------------------------------------------------
section "A plug-in's own window with an observer of its own"
class PanelObserver
  def swo_on_window_size(_handle, width, height)
    puts "    swo_on_window_size          #{width} x #{height}"
  end

  def swp_on_window_lbutton_down(_handle, x, y)
    puts "    swp_on_window_lbutton_down  #{x}, #{y} (consumed)"
    1
  end
end
panel = HostSim.create_test_window("DemoPanel", 0x80000000, 0, nil, 100, 100, 300, 200)
puts "  set_window_observer -> #{V::Sketchup.set_window_observer(panel, PanelObserver.new)}"
V::Window.set_size(panel, 320, 240)
HostSim.send_message(panel, Msg::WM_LBUTTONDOWN, 0, Msg.point(15, 25))
puts "  unset_window_observer -> #{V::Sketchup.unset_window_observer(panel)}"
HostSim.destroy_window(panel)

# --- Dialogs, trays and floating toolbars ------------------------------------------
section "Dialogs, trays and floating toolbars as groups"
require "host_kit/host_loose_windows"
s = V::Sketchup
dialogs = ["Plugin Settings", "Materials"].map { |caption| HostSim.create_dialog(caption) }
kept = HostSim.create_dialog("Kept Open")
toolbar = HostSim.create_floating_toolbar
tray = HostSim.create_docked_tray[:tray]
state = lambda do
  shown = ->(w) { HostSim.visible?(w) ? "shown" : "hidden" }
  puts "  dialogs #{dialogs.map(&shown).join(", ")}; kept #{shown[kept]}; toolbar #{shown[toolbar]}; " \
       "docked tray #{shown[tray]}"
end
puts format("%-28s %s", "ignore_dialog(kept)", s.ignore_dialog(kept))
puts format("%-28s %s  (two dialogs, one tray)", "show_dialogs(false)", s.show_dialogs(false))
puts format("%-28s %s", "show_toolbars(false)", s.show_toolbars(false))
state.()
puts format("%-28s %s", "show_dialogs(true)", s.show_dialogs(true))
puts format("%-28s %s", "show_toolbars(true)", s.show_toolbars(true))
state.()
puts format("%-28s %s  (the dialogs close through the message loop, the docked tray is hidden)", "close_dialogs", s.close_dialogs)
HostSim.pump(20)
puts "  dialogs still there: #{dialogs.count { |d| HostSim.window?(d) }}; kept still there: #{HostSim.window?(kept)}"
HostSim.destroy_loose_windows
