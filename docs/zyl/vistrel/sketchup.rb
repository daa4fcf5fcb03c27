# Reference stub of Zyl::Vistrel::Sketchup (see zyl/vistrel.rb): the module and its
# observer functions; the commands stand in sketchup/. Never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    # Commands and queries on the host's own windows, and the observers of their
    # window messages.
    #
    # The library finds the host's windows once, when it loads: the main window, its
    # menu bar, the 3D view (the viewport, searched again whenever its window is
    # gone), the four toolbar containers, the status bar and the scenes bar with its
    # tab strip. A window that was not found is the null handle: queries on it give
    # `nil`, `false` or 0, and commands on it change nothing.
    #
    # - Full screen: {switch_full_screen}, {is_full_screen?}.
    # - Bars: {set_menu_bar}, {set_viewport_border}, {show_status_bar},
    #   {show_scenes_bar}, {activate_scenes_bar_tab}, {refresh} and their queries.
    # - Toolbar containers: {show_toolbar_container} and its four queries.
    # - Dialogs, trays and floating toolbars: {show_dialogs}, {show_trays},
    #   {show_toolbars}, their `close_` commands, and the `ignore_`/`include_`
    #   exclusions.
    # - Handles and geometry: {get_main_window}, {get_menu_bar}, {get_viewport},
    #   {get_viewport_rect} and its parts, {get_executable_path},
    #   {find_window_by_caption}.
    # - Observers: {add_observer}, {remove_observer} (events of the host's windows,
    #   see {ExampleObserver}); {set_window_observer}, {unset_window_observer} (events
    #   of any one window, see {ExampleWindowObserver}).
    #
    # Commands report the changes they make through the observers: the hooks on the
    # host's windows see them and raise their events, most of them before the command
    # returns.
    #
    # @note Inside `Zyl::Vistrel` the name `Sketchup` means this module; the host's own
    #   module is `::Sketchup`.
    #
    # @example
    #   Zyl::Vistrel::Sketchup.switch_full_screen(true)
    #   Zyl::Vistrel::Sketchup.is_full_screen?  # => true
    module Sketchup
      module_function

      # Registers an observer of the host's windows: from now on it gets every event
      # whose method it has as a public method (see {ExampleObserver} for all events
      # and their arguments).
      #
      # An observer is a class, a module or an instance of a class. Observers are
      # kept, and kept alive, in the order they were added, until they are removed.
      # An observer added from inside an event is first called at the next event.
      #
      # @param object [Object, Class, Module] the observer.
      # @return [Boolean] `true` when it was added; `false` when an equal observer
      #   (`==`) is registered already, and nothing changes.
      # @raise [TypeError] "Expected a class, a module, or a class instance!" for
      #   `nil`, `true`, `false`, numbers, Symbols, Strings, Arrays, Hashes, Procs and
      #   other built-in objects.
      # @example
      #   class ViewSizeReporter
      #     def swo_on_viewport_size(width, height)
      #       puts "viewport #{width} x #{height}"
      #     end
      #   end
      #   reporter = ViewSizeReporter.new
      #   Zyl::Vistrel::Sketchup.add_observer(reporter)  # => true
      #   Zyl::Vistrel::Sketchup.add_observer(reporter)  # => false
      def add_observer(object)
      end

      # Unregisters an observer. Removed from inside an event, an observer that has
      # not been called for that event yet is not called for it.
      #
      # @param object [Object, Class, Module] the observer; every registered observer
      #   equal to it (`==`) goes.
      # @return [Boolean] `true` when one was removed, `false` when none was
      #   registered.
      # @example
      #   Zyl::Vistrel::Sketchup.remove_observer(reporter)  # => true
      #   Zyl::Vistrel::Sketchup.remove_observer(reporter)  # => false
      def remove_observer(object)
      end

      # Gives one window an observer of its own: the window's size, key, mouse and
      # left-button messages then go to that observer only (see
      # {ExampleWindowObserver}). The library subclasses the window for it.
      #
      # A window has at most one observer at a time: to replace it, unset it first.
      # Windows that no longer exist lose their observers at the next call. A window
      # of another process cannot be subclassed: it gets its record, and `true`, but
      # reports nothing.
      #
      # @param handle [Integer, nil] the window; with the null handle the call succeeds
      #   and watches nothing.
      # @param observer [Object, Class, Module] the observer: a class, a module or an
      #   instance of a class.
      # @return [Boolean] `true` when the observer was installed; `false` when the
      #   window already has one (the observer given is then not examined).
      # @raise [TypeError] "Given handle does not reference a valid window!", or
      #   "Expected a class, a module, or a class instance!".
      # @example Watch a dialog of one's own
      #   class ClickCounter
      #     attr_reader :clicks
      #     def initialize; @clicks = 0; end
      #     def swp_on_window_lbutton_down(handle, x, y)
      #       @clicks += 1
      #       nil                    # let the window have the click too
      #     end
      #   end
      #   Zyl::Vistrel::Sketchup.set_window_observer(dialog_handle, ClickCounter.new)
      def set_window_observer(handle, observer)
      end

      # Ends the observation of a window begun by {set_window_observer}.
      #
      # The window gets its own procedure back, unless someone else put a procedure
      # on it since: the library's procedure then stays in the window's chain and
      # passes every message straight on, and a later {set_window_observer} on the
      # window uses it again. The observer may call this for its own window from
      # inside one of its events; the message at hand still goes on to the window.
      #
      # @param handle [Integer, nil] the window; any Integer is taken, also one of a
      #   window that no longer exists.
      # @return [Boolean] `true` when the window had an observer record, `false`
      #   otherwise.
      # @example
      #   Zyl::Vistrel::Sketchup.unset_window_observer(dialog_handle)  # => true
      def unset_window_observer(handle)
      end
    end
  end
end
