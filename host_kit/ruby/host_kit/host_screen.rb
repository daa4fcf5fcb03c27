# What a user of the simulated host sees, read back from the window system: the bars
# shown, full screen or not, the main window's and the view's rectangles, the menu bar,
# the selected scene, and what the host ran: its commands and the menu items clicked.
require "host_kit/win32_constants"

module HostSim
  # What a user would see of the host now, read from the window system (never from the
  # library's own answers), and what the host ran since it started or since {forget}.
  #
  # A window counts as shown when it and every window it sits in are visible.
  #
  # @example
  #   HostSim::Screen.full_screen?        # => false
  #   HostSim::Screen.bars                # => {menu_bar: true, status_bar: true, ...}
  #   HostSim::Screen.view_rect           # => [42, 84, 938, 620]
  #   HostSim::Screen.menu_items_run      # => ["Extensions/My Plug-in/Presentation"]
  module Screen
    include Win32

    # The key messages by what {received_keys} calls them.
    KEY_KINDS = { WM_KEYDOWN => :down, WM_KEYUP => :up, WM_SYSKEYDOWN => :sys_down, WM_SYSKEYUP => :sys_up }.freeze
    # The mouse button messages by what {received_clicks} calls them.
    CLICK_KINDS = { WM_LBUTTONDOWN => :left_down, WM_LBUTTONUP => :left_up, 0x0203 => :left_double,
                    0x0204 => :right_down, 0x0205 => :right_up }.freeze

    class << self
      include Win32

      # Whether the main window is full screen: it has no caption, and covers one
      # monitor exactly.
      # @return [Boolean]
      def full_screen?
        main = HostSim.main_window
        return false unless main && HostSim.visible?(main)
        return false unless HostSim.window_style(main, GWL_STYLE) & WS_CAPTION == 0
        rect = HostSim.window_rect(main)
        HostSim.monitors.any? { |m| m[:rect] == rect }
      end

      # Whether the main window shows its menu bar.
      # @return [Boolean]
      def menu_bar?
        main = HostSim.main_window
        !main.nil? && !HostSim.get_menu(main).nil?
      end

      # Whether the status bar is shown.
      # @return [Boolean] false too when the host has none
      def status_bar?
        shown?(HostSim.windows[:status_bar])
      end

      # Whether the scenes bar (with its scene tabs) is shown.
      # @return [Boolean] false too when the host has none
      def scenes_bar?
        shown?(HostSim.windows[:scenes_bar])
      end

      # Which of the toolbar containers are shown, in the order HostSim.start's
      # `containers:` option gave them (top, bottom, left, right, then again).
      # @return [Array<Boolean>]
      def toolbar_containers
        HostSim.windows.fetch(:containers, []).map { |c| shown?(c) }
      end

      # How many toolbars are shown, in every container together.
      # @return [Integer]
      def toolbars_shown
        HostSim.windows.fetch(:toolbars, []).flatten.count { |t| shown?(t) }
      end

      # The bars at once: the menu bar, the status bar, the scenes bar, each toolbar
      # container, and the count of toolbars shown.
      # @return [Hash{Symbol => Boolean, Array<Boolean>, Integer}] :menu_bar,
      #   :status_bar, :scenes_bar, :toolbar_containers, :toolbars
      def bars
        { menu_bar: menu_bar?, status_bar: status_bar?, scenes_bar: scenes_bar?,
          toolbar_containers: toolbar_containers, toolbars: toolbars_shown }
      end

      # The main window's rectangle on the screen.
      # @return [Array(Integer, Integer, Integer, Integer), nil] [left, top, right,
      #   bottom], nil without a main window
      def main_window_rect
        main = HostSim.main_window
        main && HostSim.window_rect(main)
      end

      # Whether the main window is maximised, minimised or neither.
      # @return [Symbol, nil] :maximized, :minimized or :normal; nil without a main window
      def main_window_state
        main = HostSim.main_window
        return nil unless main
        if HostSim.iconic?(main) then :minimized
        elsif HostSim.zoomed?(main) then :maximized
        else :normal
        end
      end

      # The 3D view's rectangle on the screen, its border included.
      # @return [Array(Integer, Integer, Integer, Integer), nil] [left, top, right,
      #   bottom], nil without a view
      def view_rect
        view = HostSim.view
        view && HostSim.window_rect(view)
      end

      # The size of the 3D view's drawing area (its client area, without its border).
      # @return [Array(Integer, Integer), nil] [width, height], nil without a view
      def view_size
        view = HostSim.view
        return nil unless view
        _, _, width, height = HostSim.client_rect(view)
        [width, height]
      end

      # Whether the 3D view has its sunken border.
      # @return [Boolean]
      def view_border?
        view = HostSim.view
        !view.nil? && HostSim.window_style(view, GWL_EXSTYLE) & WS_EX_CLIENTEDGE != 0
      end

      # The names of the scenes on the scenes bar's tabs, in order.
      # @return [Array<String>]
      def scenes
        tabs = HostSim.windows[:scenes_tabs]
        tabs ? HostSim.tab_texts(tabs) : []
      end

      # The scene whose tab is selected.
      # @return [String, nil] its name; nil without tabs or with none selected
      def selected_scene
        tabs = HostSim.windows[:scenes_tabs]
        return nil unless tabs
        index = HostSim.send_message(tabs, TCM_GETCURSEL, 0, 0)
        index.negative? ? nil : HostSim.tab_texts(tabs)[index]
      end

      # The captions of the host's other windows that are shown: its dialogs, palettes
      # and floating toolbars and trays (the top-level windows of this process beside the
      # main window), in Z order.
      # @return [Array<String>]
      def other_windows
        HostSim.enum_top_level.reject { |w| w == HostSim.main_window }.select { |w| HostSim.visible?(w) }
               .map { |w| HostSim.window_text(w) }
      end

      # A shown top-level window of the host process by its caption (a dialog, a
      # floating toolbar, a plug-in's HTML dialog), the main window included.
      # @param caption [String, Regexp]
      # @return [Integer, nil] the first in Z order, nil when none is shown
      def window_with_caption(caption)
        HostSim.enum_top_level.find do |w|
          HostSim.visible?(w) && (caption.is_a?(Regexp) ? caption.match?(HostSim.window_text(w)) : HostSim.window_text(w) == caption)
        end
      end

      # The commands the main window received since the host started (or since
      # {forget}), in order: each as its menu path ("Edit/Copy", "Extensions/My
      # Plug-in/Item") when the menu bar has an item for it, else as its command id. A
      # menu item picked, a shortcut the library replayed and a command a plug-in sent
      # all count.
      # @return [Array<String, Integer>]
      def commands
        paths = command_paths
        HostSim.commands.map { |id| paths.fetch(id, id) }
      end

      # The menu items {Input.click_menu_item} clicked since the host started (or since
      # {forget}), by their paths.
      # @return [Array<String>]
      def clicked_menu_items
        HostSim.clicked_menu_items.dup
      end

      # The plug-ins' menu items whose blocks the host ran since it started (or since
      # {forget}), by their paths, however they were picked: clicked, or by a shortcut.
      # @return [Array<String>]
      def menu_items_run
        HostSim.plugin_items_run.dup
      end

      # The errors the blocks of plug-ins' menu items raised (the host writes each to its
      # Ruby Console, here $stderr, and goes on).
      # @return [Array<Array(String, Exception)>] each item's path and its exception
      def menu_item_errors
        HostSim.plugin_item_errors.dup
      end

      # The message boxes UI.messagebox showed since the host started (or since
      # {forget}): [message, type, title] each.
      # @return [Array<Array(String, Integer, String)>]
      def message_boxes
        HostSim.message_boxes.dup
      end

      # Everything above at once, for comparing the host before and after.
      # @return [Hash{Symbol => Object}] :full_screen, the {bars}' entries,
      #   :main_window_rect, :main_window_state, :view_rect, :view_border, :selected_scene
      def state
        { full_screen: full_screen? }.merge(bars).merge(
          main_window_rect: main_window_rect, main_window_state: main_window_state,
          view_rect: view_rect, view_border: view_border?, selected_scene: selected_scene
        )
      end

      # The key messages that reached a host window (by default the 3D view) since the
      # host started or since {forget}: what the host itself got, after the library and
      # its observers (a key an observer consumed is not here), in order.
      # @param window [Integer, nil] (nil: the 3D view)
      # @return [Array<Array(Symbol, Integer)>] [:down, :up, :sys_down or :sys_up, the
      #   virtual-key code] each; a held key's repeats are :down too
      def received_keys(window: nil)
        window ||= HostSim.view
        return [] unless window
        HostSim.messages(window).map { |m, w, _| KEY_KINDS[m] && [KEY_KINDS[m], w] }.compact
      end

      # Whether a key going down reached a host window (by default the 3D view) since
      # the host started or since {forget}.
      # @param key [String, Integer] a key's name ("F1", "A") or virtual-key code
      # @param window [Integer, nil] (nil: the 3D view)
      # @return [Boolean]
      def got_key?(key, window: nil)
        vk, = Input.key_code(key)
        received_keys(window: window).any? { |kind, code| code == vk && %i[down sys_down].include?(kind) }
      end

      # The mouse buttons' messages that reached a host window (by default the 3D view)
      # since the host started or since {forget}, after the library and its observers.
      # @param window [Integer, nil] (nil: the 3D view)
      # @return [Array<Array(Symbol, Integer, Integer)>] [:left_down, :left_up,
      #   :left_double, :right_down, :right_up, x, y] each, client coordinates
      def received_clicks(window: nil)
        window ||= HostSim.view
        return [] unless window
        HostSim.messages(window).map do |m, _, l|
          kind = CLICK_KINDS[m]
          kind && [kind, signed16(l & 0xFFFF), signed16((l >> 16) & 0xFFFF)]
        end.compact
      end

      # Whether a click (a button going down) reached a host window (by default the
      # 3D view) since the host started or since {forget}.
      # @param window [Integer, nil] (nil: the 3D view)
      # @return [Boolean]
      def got_click?(window: nil)
        received_clicks(window: window).any? { |kind, _, _| %i[left_down right_down left_double].include?(kind) }
      end

      # The keys of two states ({state}, {bars}, any Hash) whose values differ.
      # @param before [Hash]
      # @param after [Hash]
      # @return [Hash{Object => Array(Object, Object)}] each key with its two values
      def difference(before, after)
        (before.keys | after.keys).each_with_object({}) do |key, diff|
          diff[key] = [before[key], after[key]] unless before[key] == after[key]
        end
      end

      # Forgets what the host ran so far: the main window's commands, the clicked menu
      # items, the items run and their errors.
      # @return [void]
      def forget
        HostSim.clear_messages(HostSim.main_window) if HostSim.main_window
        HostSim.clear_messages(HostSim.view) if HostSim.view
        HostSim.clicked_menu_items.clear
        HostSim.plugin_items_run.clear
        HostSim.plugin_item_errors.clear
        HostSim.message_boxes.clear
        nil
      end

      private

      def signed16(value)
        value >= 0x8000 ? value - 0x10000 : value
      end

      def shown?(window)
        !window.nil? && HostSim.window?(window) && HostSim.visible?(window)
      end

      # Command id => menu path, for every item of the menu bar.
      def command_paths
        bar = HostSim.menu_bar
        return {} unless bar
        paths = {}
        walk = lambda do |items, prefix|
          items.each do |item|
            next unless item.is_a?(Array)
            path = prefix + [HostSim.shown_text(item[0])]
            if item[1].is_a?(Array) then walk.call(item[1], path)
            elsif item[1].is_a?(Integer) then paths[item[1]] ||= path.join("/")
            end
          end
        end
        walk.call(HostSim.menu_items(bar), [])
        paths
      end
    end
  end
end
