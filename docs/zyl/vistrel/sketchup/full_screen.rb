# Reference stub: Zyl::Vistrel::Sketchup, full screen (see zyl/vistrel.rb). Never
# loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    module Sketchup
      module_function

      # Turns the host's main window into a borderless window covering a monitor, or
      # back into an ordinary framed window.
      #
      # Entering saves the window's placement (position, size, maximised or not),
      # paints its client area dark, removes its caption and frame and gives it the
      # chosen monitor's whole rectangle (not only its work area), on top of the
      # Z order. Leaving gives back the caption and frame and the saved placement,
      # or the state that `restore_mode` asks for. A window asked for the state it is
      # in only gets its position again: nothing is saved or restored then, so the
      # placement saved at the first entry survives a second entry. A minimised
      # window is restored first, on either request.
      #
      # The menu bar is not touched (see {set_menu_bar}). The caption change is what
      # observers see as {ExampleObserver#swo_on_switch_full_screen}, before this
      # returns.
      #
      # @param state [Boolean] `true` to enter full screen, `false` to leave it.
      # @param restore_mode [Integer] used when leaving: 0 comes back as a normal
      #   window at its saved normal rectangle, 1 comes back maximised, any other value
      #   (2 by default) as it was when it entered. Before any entry through this
      #   function there is no saved placement (the window lost its caption some other
      #   way): leaving then skips the placement and the window keeps its place.
      # @param monitor_mode [Integer] used when entering: 1 (the default) the monitor
      #   nearest to the window, 2 the bounding rectangle of all monitors (which always
      #   contains the point (0, 0)), any other value the primary screen.
      # @return [Boolean] `true` when the size of the main window's client area changed
      #   in the final positioning: entering, when the window was not at the chosen
      #   rectangle yet; leaving with a saved placement, `false` (the placement has
      #   sized the window by then, a maximised return included).
      # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
      # @raise [TypeError] when `restore_mode` or `monitor_mode` is not numeric.
      # @example
      #   host = Zyl::Vistrel::Sketchup
      #   host.switch_full_screen(true)        # the nearest monitor
      #   host.switch_full_screen(true, 2, 2)  # already full screen: over all monitors
      #   host.switch_full_screen(false, 1)    # back, maximised
      def switch_full_screen(state, restore_mode = 2, monitor_mode = 1)
      end

      # Whether the host's main window is full screen: its style lacks at least one of
      # the two caption bits (`WS_BORDER`, `WS_DLGFRAME`), however that happened.
      #
      # @return [Boolean]
      # @example
      #   Zyl::Vistrel::Sketchup.is_full_screen?  # => false
      def is_full_screen?
      end
    end
  end
end
