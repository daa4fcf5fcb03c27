# Reference stub: Zyl::Vistrel::Sketchup, dialogs, trays and floating toolbars (see
# zyl/vistrel.rb). Never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    module Sketchup
      module_function

      # Hides all dialogs of the host, or shows again exactly those it hid; the trays
      # go with them (see {show_trays}).
      #
      # The dialogs are the visible top-level dialog windows of the host process (the
      # classes "#32770", "QWidget" and "QTool"), plug-ins' dialogs included, except
      # those excluded with {ignore_dialog}. Hiding remembers what it hid; showing
      # brings back, without activating them, the remembered dialogs that still exist,
      # are not ignored meanwhile and are not visible already, and forgets them all.
      # A second hide before a show adds to what is remembered.
      #
      # Below host version 16 the host's own dialogs (Model Info, Entity Info,
      # Materials, Components, Styles, Layers, Outliner, Scenes, Shadow Settings,
      # Fog, Match Photo, Soften Edges and Instructor, recognised by their captions
      # in the host's language) are not switched one by one: the host's own command
      # that shows or hides them as a group is sent to the main window, a second
      # time when the first did not give the wanted visibility. From 16 on they are
      # hidden and shown like any other dialog, and the trays are switched too.
      #
      # @param state [Boolean] `true` to show, `false` to hide.
      # @return [Integer] the dialogs acted on plus the trays acted on.
      # @example
      #   Zyl::Vistrel::Sketchup.show_dialogs(false)  # => 3
      #   Zyl::Vistrel::Sketchup.show_dialogs(true)   # => 3
      def show_dialogs(state)
      end

      # Closes all dialogs of the host, the hidden and the visible ones, except those
      # excluded with {ignore_dialog}, and the trays (see {close_trays}).
      #
      # The dialogs are asked to close (`WM_SYSCOMMAND` `SC_CLOSE`, posted), each once:
      # they close once the host's message loop runs again, and one that refuses still
      # counts.
      # The host's own group command is not used here.
      #
      # @return [Integer] the dialogs asked to close plus the trays closed.
      # @example
      #   Zyl::Vistrel::Sketchup.close_dialogs  # => 2
      def close_dialogs
      end

      # Takes a window off the list of dialogs that the dialog commands leave alone.
      #
      # @param handle [Integer, nil] the window; any Integer is taken, also one of a
      #   window that no longer exists.
      # @return [Boolean] `true` when the window was ignored and no longer is, `false`
      #   when it was not ignored.
      # @example
      #   Zyl::Vistrel::Sketchup.include_dialog(my_dialog)
      def include_dialog(handle)
      end

      # Excludes a window of the host process from the dialog commands
      # ({show_dialogs}, {close_dialogs}); typically a plug-in's own dialog that should
      # stay on screen. A dialog ignored after it was hidden stays hidden at the next
      # show, and is forgotten.
      #
      # @param handle [Integer, nil] the window.
      # @return [Boolean] `true` when the window belongs to the host process and is now
      #   ignored (also when it already was); `false` for the null handle and for a
      #   window of another process.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Keep one's own tool window while the host's dialogs go
      #   Zyl::Vistrel::Sketchup.ignore_dialog(my_dialog)
      #   Zyl::Vistrel::Sketchup.show_dialogs(false)
      def ignore_dialog(handle)
      end

      # Hides all trays of the host (the panels of tabbed or dialog content, docked in
      # the main window or floating in their own frame), or shows again those it hid.
      #
      # Hiding hides the floating trays with their frames and the docked ones, flattens
      # the four tray dock panes (the dock panes after the four toolbar containers)
      # that hold something to no thickness, remembering it, and hides the sliders
      # between trays; the main window is laid out again when a docked tray, a pane or
      # a slider changed. Showing brings back, without activating them, the remembered
      # trays that still exist and are not visible, gives the panes their remembered
      # thickness (a pane the host gave a thickness again meanwhile is left as it is)
      # and shows the sliders, and forgets them.
      #
      # Trays exist from host version 16 on; below 16 this does nothing and returns 0.
      #
      # @param state [Boolean] `true` to show, `false` to hide.
      # @return [Integer] the trays acted on, floating and docked.
      # @example
      #   Zyl::Vistrel::Sketchup.show_trays(false)
      def show_trays(state)
      end

      # Closes all trays of the host, the hidden and the visible ones: a floating
      # tray's frame is closed at once (`SC_CLOSE`, sent), a docked tray is hidden.
      # The tray dock panes are flattened and the sliders hidden as in {show_trays},
      # and the main window is laid out again as there. Nothing is remembered to show
      # again, except the panes' thickness: a later `show_trays(true)` gives the panes
      # their old thickness back.
      #
      # Trays exist from host version 16 on; below 16 this does nothing and returns 0.
      #
      # @return [Integer] the trays closed or hidden.
      # @example
      #   Zyl::Vistrel::Sketchup.close_trays
      def close_trays
      end

      # Hides all floating toolbars of the host, or shows again those it hid.
      #
      # The floating toolbars are the visible top-level windows of the host process
      # that hold a toolbar, except those excluded with {ignore_toolbar}; which
      # windows those are depends on the host version: below 13 the frames whose
      # class contains "Afx:" and ":8:", from 13 on the mini frames
      # ("Afx:MiniFrame:"), and from 16 on only the mini frames that do not hold a
      # tray. Showing brings back, without activating them, the remembered toolbars
      # that still exist and are not ignored meanwhile, and forgets them. Docked
      # toolbars are the toolbar containers' business ({show_toolbar_container}); the
      # main window's layout is not refreshed.
      #
      # @param state [Boolean] `true` to show, `false` to hide.
      # @return [Integer] the toolbars acted on.
      # @example
      #   Zyl::Vistrel::Sketchup.show_toolbars(false)  # => 2
      def show_toolbars(state)
      end

      # Closes all floating toolbars of the host, the hidden and the visible ones,
      # except those excluded with {ignore_toolbar}. As with {close_dialogs} the close
      # request is posted and handled by the host's message loop.
      #
      # @return [Integer] the toolbars asked to close.
      # @example
      #   Zyl::Vistrel::Sketchup.close_toolbars
      def close_toolbars
      end

      # Takes a window off the list of toolbars that the toolbar commands leave alone.
      #
      # @param handle [Integer, nil] the window; any Integer is taken, also one of a
      #   window that no longer exists.
      # @return [Boolean] `true` when the window was ignored and no longer is, `false`
      #   when it was not ignored.
      # @example
      #   Zyl::Vistrel::Sketchup.include_toolbar(frame)
      def include_toolbar(handle)
      end

      # Excludes a window of the host process from the toolbar commands
      # ({show_toolbars}, {close_toolbars}).
      #
      # @param handle [Integer, nil] the window.
      # @return [Boolean] `true` when the window belongs to the host process and is now
      #   ignored (also when it already was); `false` for the null handle and for a
      #   window of another process.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Keep one floating toolbar while the others go
      #   Zyl::Vistrel::Sketchup.ignore_toolbar(frame)
      #   Zyl::Vistrel::Sketchup.show_toolbars(false)
      def ignore_toolbar(handle)
      end
    end
  end
end
