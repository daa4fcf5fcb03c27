# What a library call could change in the host, read back through the window system and
# the library's own answers, so that a test can tell whether a call left the host as it
# found it.
#
#   snapshot = HostSnapshot.new(observers: [...], strays: [...], observed: [...], ignorable: [...])
#   before = snapshot.take
#   ...
#   HostSnapshot.differences(before, snapshot.take)  # => [] when nothing changed
#
# Windows: every top-level window of this process, in Z order, each followed by its
# descendants (in the order EnumChildWindows gives, which follows their Z order),
# each with its class, styles, visibility, rectangle, procedure, parent and (top-level)
# menu; the active and the focused window; the selected tab of every tab control. Registries: which of the given objects are
# registered observers, whether any of the strays (values that must never be
# registered) is, which of the given windows have a window observer in force, and which
# of the given handles are ignored as dialogs or as toolbars. Reading a registry asks
# the library the way a plug-in would, and puts back what the question changed; a
# stray found registered is removed.
require "host_kit/host"
require "host_kit/win32_constants"

class HostSnapshot
  include Win32
  TAB_CONTROL_CLASS = "SysTabControl32".freeze

  # The observer given to windows while asking whether they already have one.
  class Probe; end

  def initialize(observers: [], strays: [], observed: [], ignorable: [])
    @observers = observers
    @strays = strays
    @observed = observed
    @ignorable = ignorable
    @probe = Probe.new
  end

  def take
    {
      windows: windows,
      active: HostSim.active_window,
      focus: HostSim.focus_window,
      tab_selections: tab_selections,
      observers: @observers.map { |o| registered?(o) },
      strays: @strays.select { |value| sketchup.remove_observer(value) },
      window_observers: @observed.map { |w| window_observed?(w) },
      ignored_dialogs: @ignorable.map { |h| ignored?(h, :dialog) },
      ignored_toolbars: @ignorable.map { |h| ignored?(h, :toolbar) },
    }
  end

  # The windows that recorded a message since clear_messages.
  def self.windows_with_messages
    all_windows.reject { |w| HostSim.messages(w).empty? }
  end

  def self.clear_messages
    all_windows.each { |w| HostSim.clear_messages(w) }
  end

  def self.all_windows
    HostSim.enum_top_level.flat_map { |w| [w] + HostSim.children(w) }
  end

  # The same snapshot with the top-level windows in the order of their handles: each
  # keeps its descendants, in their order.
  def self.without_top_level_order(snapshot)
    snapshot.merge(windows: snapshot[:windows].sort_by { |top, *| top.first })
  end

  # Readable lines, one per part of the snapshots that differs.
  def self.differences(before, after)
    lines = []
    (before.keys | after.keys).each do |key|
      next if before[key] == after[key]
      if key == :windows
        lines.concat(window_differences(before[key].flatten(1), after[key].flatten(1)))
      else
        lines << "#{key}: #{before[key].inspect} -> #{after[key].inspect}"
      end
    end
    lines
  end

  def self.window_differences(before, after)
    lines = []
    order_before = before.map(&:first)
    order_after = after.map(&:first)
    lines << "windows or their order: #{hex(order_before)} -> #{hex(order_after)}" if order_before != order_after
    was = before.to_h { |h, *state| [h, state] }
    after.each do |handle, *state|
      next unless was.key?(handle) && was[handle] != state
      names = WINDOW_FIELDS.each_index.reject { |i| was[handle][i] == state[i] }
      changes = names.map { |i| "#{WINDOW_FIELDS[i]} #{was[handle][i].inspect} -> #{state[i].inspect}" }
      lines << "window 0x#{handle.to_s(16)} (#{was[handle][0]}): #{changes.join(', ')}"
    end
    lines
  end

  def self.hex(handles)
    handles.map { |h| "0x#{h.to_s(16)}" }.join(" ")
  end

  WINDOW_FIELDS = %i[class style ex_style visible rect procedure parent menu].freeze

  private

  def windows
    HostSim.enum_top_level.map do |top|
      [window_state(top, HostSim.get_menu(top))] + HostSim.children(top).map { |w| window_state(w, nil) }
    end
  end

  # The selected tab of every tab control.
  def tab_selections
    self.class.all_windows.select { |w| HostSim.class_name(w) == TAB_CONTROL_CLASS }
        .map { |w| [w, HostSim.send_message(w, TCM_GETCURSEL, 0, 0)] }
  end

  def window_state(window, menu)
    [window, HostSim.class_name(window), HostSim.window_style(window, GWL_STYLE),
     HostSim.window_style(window, GWL_EXSTYLE), HostSim.visible?(window),
     HostSim.window_rect(window), HostSim.window_procedure(window), HostSim.parent(window), menu]
  end

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  # add_observer is false for an observer already registered; one it took is removed
  # again, which leaves the registered ones in their order.
  def registered?(observer)
    return true unless sketchup.add_observer(observer)
    sketchup.remove_observer(observer)
    false
  end

  # set_window_observer is false for a window whose observer is in force; a probe it
  # installed is taken off again.
  def window_observed?(window)
    return true unless sketchup.set_window_observer(window, @probe)
    sketchup.unset_window_observer(window)
    false
  end

  # include_ is whether the handle was ignored; one that was is ignored again.
  def ignored?(handle, kind)
    return false unless sketchup.send("include_#{kind}", handle)
    sketchup.send("ignore_#{kind}", handle)
    true
  end
end
