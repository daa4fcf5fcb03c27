# Reference stub: Zyl::Vistrel::Sketchup, menu bar, viewport border, status bar and
# scenes bar (see zyl/vistrel.rb). Never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    module Sketchup
      module_function

      # Makes the main window lay out its bars and view again, and redraws it with all
      # its children. The window is disabled for the moment of the layout, so no input
      # reaches it meanwhile.
      #
      # {show_status_bar}, {show_scenes_bar} and {show_toolbar_container} do this
      # themselves unless asked not to; call it after a series of such commands made
      # with `refresh_layout` false.
      #
      # @return [Boolean] `true` when the main window answered the layout request
      #   (`WM_SIZE`) with 0, as a window that handles it does.
      # @example
      #   Zyl::Vistrel::Sketchup.show_status_bar(false, false)
      #   Zyl::Vistrel::Sketchup.show_scenes_bar(false, false)
      #   Zyl::Vistrel::Sketchup.refresh
      def refresh
      end

      # Takes the main window's menu bar away, or gives it back.
      #
      # The menu bar is the menu the main window had when the library loaded; it is
      # never destroyed. A window that carries some other menu counts as having no menu
      # bar: `set_menu_bar(false)` leaves that menu alone, `set_menu_bar(true)` puts the
      # menu bar in its place. On a host whose main window had no menu at load this
      # changes nothing.
      #
      # While the menu bar is gone the host's keyboard shortcuts keep working in the
      # 3D view: at each key release there, the key with the Ctrl, Alt and Shift keys
      # held at that moment is looked up in the host's shortcut list
      # (`::Sketchup.get_shortcuts`, read again each time the menu bar goes, so
      # shortcuts changed in the host's preferences count from the next removal on),
      # and 10 ms later the shortcut's menu command is sent to the main window, unless
      # the host ran that command itself meanwhile. When reading the shortcut list
      # fails, the failure is reported on `$stderr` and no shortcut is replayed until
      # the menu bar goes again.
      #
      # Observers see the change as {ExampleObserver#swo_on_menu_bar_changed}.
      #
      # @param state [Boolean] `true` to give the menu bar back, `false` to take it
      #   away.
      # @return [Boolean] `true` when the menu was changed; `false` when it already was
      #   as asked, or Windows refused the change.
      # @example
      #   Zyl::Vistrel::Sketchup.set_menu_bar(false)  # => true
      #   Zyl::Vistrel::Sketchup.set_menu_bar(false)  # => false
      #   Zyl::Vistrel::Sketchup.set_menu_bar(true)   # => true, the very menu it had
      def set_menu_bar(state)
      end

      # Whether the main window carries its menu bar (the menu it had when the library
      # loaded; any other menu does not count).
      #
      # @return [Boolean]
      # @example
      #   Zyl::Vistrel::Sketchup.is_menu_bar_set?  # => true
      def is_menu_bar_set?
      end

      # Gives the viewport its sunken border (`WS_EX_CLIENTEDGE`), or takes it away.
      #
      # The viewport's whole extended style is replaced: by `WS_EX_CLIENTEDGE` alone
      # when the border is given, by 0 when it is taken, so other extended style bits
      # go too. Observers see the change as
      # {ExampleObserver#swo_on_viewport_border_changed}.
      #
      # @param state [Boolean] `true` for the border, `false` for none.
      # @return [Boolean] `true` when the border was changed, `false` when it already
      #   was as asked.
      # @example A flat view for full screen
      #   Zyl::Vistrel::Sketchup.set_viewport_border(false)
      def set_viewport_border(state)
      end

      # Whether the viewport has its sunken border (`WS_EX_CLIENTEDGE`).
      #
      # @return [Boolean]
      # @example
      #   Zyl::Vistrel::Sketchup.is_viewport_border_set?  # => true
      def is_viewport_border_set?
      end

      # Shows or hides the status bar.
      #
      # The bar's `WS_VISIBLE` style bit is set or cleared (the window is not shown or
      # hidden with `ShowWindow`), and the main window lays itself out again unless
      # `refresh_layout` is false. Observers see the change as
      # {ExampleObserver#swo_on_status_bar_visibility_changed}. A host without a
      # status bar counts as having an invisible one: showing it returns `true` and
      # changes nothing.
      #
      # @param state [Boolean] `true` to show, `false` to hide.
      # @param refresh_layout [Boolean] `false` leaves the layout to a later {refresh}.
      # @return [Boolean] `true` when the bar's visibility was changed, `false` when
      #   it already was as asked.
      # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
      # @example
      #   Zyl::Vistrel::Sketchup.show_status_bar(false)
      def show_status_bar(state, refresh_layout = true)
      end

      # Whether the status bar is visible.
      #
      # @return [Boolean] `false` also when the host has none.
      # @example
      #   Zyl::Vistrel::Sketchup.is_status_bar_visible?  # => true
      def is_status_bar_visible?
      end

      # Shows or hides the scenes bar, the strip of scene tabs. A scenes bar without
      # tabs is never shown.
      #
      # The main window lays itself out again unless `refresh_layout` is false.
      # Observers see the change as
      # {ExampleObserver#swo_on_scenes_bar_visibility_changed}.
      #
      # @param state [Boolean] `true` to show, `false` to hide.
      # @param refresh_layout [Boolean] `false` leaves the layout to a later {refresh}.
      # @return [Boolean] `true` when the bar was shown or hidden; `false` when it
      #   already was as asked, or when asked to show a bar without tabs.
      # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
      # @example
      #   Zyl::Vistrel::Sketchup.show_scenes_bar(true)  # => false while there are no scenes
      def show_scenes_bar(state, refresh_layout = true)
      end

      # Whether the scenes bar is visible.
      #
      # @return [Boolean] `false` also when the host has none.
      # @example
      #   Zyl::Vistrel::Sketchup.is_scenes_bar_visible?
      def is_scenes_bar_visible?
      end

      # Whether the scenes bar holds at least one tab.
      #
      # @return [Boolean] `false` also when the host has no scene tab strip.
      # @example
      #   Zyl::Vistrel::Sketchup.is_scenes_bar_filled?  # => true with scenes in the model
      def is_scenes_bar_filled?
      end

      # Whether the scenes bar holds no tab.
      #
      # @return [Boolean] `true` also when the host has no scene tab strip.
      # @example
      #   Zyl::Vistrel::Sketchup.is_scenes_bar_empty?
      def is_scenes_bar_empty?
      end

      # Selects, focuses and highlights a tab of the scenes bar, after removing every
      # highlight.
      #
      # This changes the tab strip only: a tab control sends its owner no selection
      # notification for a selection made this way, so the host is not told of it; the
      # host's `Pages#selected_page=` changes the model's scene. Observers see the
      # selection as {ExampleObserver#swo_on_page_selected}.
      #
      # @param index [Integer] the tab, counted from 0; it is not checked against the
      #   tab count: -1 takes the selection away, an index past the last tab changes
      #   nothing.
      # @return [Boolean] `true` when the bar has at least one tab (whatever `index`
      #   is), `false` when it has none and nothing was sent.
      # @raise [TypeError] when `index` is not numeric.
      # @example
      #   Zyl::Vistrel::Sketchup.activate_scenes_bar_tab(0)
      def activate_scenes_bar_tab(index)
      end
    end
  end
end
