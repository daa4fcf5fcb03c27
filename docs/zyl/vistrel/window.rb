# Reference stub of Zyl::Vistrel::Window (see zyl/vistrel.rb); never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    # Thin access to common Win32 window calls on any window handle: activation,
    # keyboard focus, showing, Z order and placement, size and origin, window longs,
    # messages, layered-window attributes and the class background colour.
    #
    # Every function that takes a `handle` reads it first: `nil` and 0 are the null
    # handle, passed on to Windows, which interprets or rejects it in its own way; any
    # other Integer must name a window, else the function raises `TypeError` "Given
    # handle does not reference a valid window!". The other arguments are converted
    # next, in order, and no window is touched until all of them are. Values are
    # passed through as given: the module validates no message id, show command, index
    # or flag.
    #
    # Handles come back as Integers (`nil` for none); window longs and message results
    # as signed 64-bit Integers.
    #
    # @example Make the host's main window half transparent
    #   window = Zyl::Vistrel::Window
    #   main = Zyl::Vistrel::Sketchup.get_main_window
    #   ex_style = window.get_long(main, -20)                 # GWL_EXSTYLE
    #   window.set_long(main, -20, ex_style | 0x80000)        # WS_EX_LAYERED
    #   window.set_layered_attributes(main, 0, 128, 2)        # LWA_ALPHA
    module Window
      module_function

      # Sends a message to a window and waits for its answer (`SendMessageW`).
      #
      # When the window is one of the host windows that the library hooks, the hook,
      # and through it the observers, run before this returns.
      #
      # @param handle [Integer, nil] the window.
      # @param msg [Integer] the message number (unsigned 32-bit).
      # @param wparam [Integer] the message's wParam, passed as its 64-bit pattern (a
      #   negative Integer gives its two's complement).
      # @param lparam [Integer] the message's lParam, passed the same way.
      # @return [Integer] the window's answer, signed 64-bit.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Ask the main window to lay itself out again (WM_SIZE, SIZE_RESTORED)
      #   Zyl::Vistrel::Window.send_message(Zyl::Vistrel::Sketchup.get_main_window, 0x0005, 0, 0)
      def send_message(handle, msg, wparam, lparam)
      end

      # Shows, hides, minimises, maximises or restores a window (`ShowWindow`).
      #
      # @param handle [Integer, nil] the window.
      # @param cmd [Integer] a show command: `SW_HIDE` 0, `SW_SHOWNORMAL` 1,
      #   `SW_SHOWMINIMIZED` 2, `SW_SHOWMAXIMIZED` 3, `SW_SHOWNOACTIVATE` 4, `SW_SHOW` 5,
      #   `SW_MINIMIZE` 6, `SW_SHOWNA` 8, `SW_RESTORE` 9.
      # @return [Integer] nonzero when the window was visible before, 0 when it was
      #   hidden (an Integer, not `true` or `false`).
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   was_visible = Zyl::Vistrel::Window.show(dialog, 0) != 0
      def show(handle, cmd)
      end

      # The active window of the host's user-interface thread (`GetActiveWindow`).
      #
      # @return [Integer, nil] its handle, or `nil` when no window of the thread is
      #   active.
      # @example
      #   Zyl::Vistrel::Window.get_active == Zyl::Vistrel::Sketchup.get_main_window
      def get_active
      end

      # Activates a window (`SetActiveWindow`).
      #
      # @param handle [Integer, nil] the window to activate.
      # @return [Integer, nil] the window that was active before, or `nil`.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   previous = Zyl::Vistrel::Window.set_active(Zyl::Vistrel::Sketchup.get_main_window)
      def set_active(handle)
      end

      # The window that has the keyboard focus (`GetFocus`).
      #
      # @return [Integer, nil] its handle, or `nil` when no window of the thread has it.
      # @example
      #   Zyl::Vistrel::Window.get_keyboard_focus == Zyl::Vistrel::Sketchup.get_viewport
      def get_keyboard_focus
      end

      # Gives a window the keyboard focus (`SetFocus`).
      #
      # @param handle [Integer, nil] the window; `nil` removes the keyboard focus.
      # @return [Integer, nil] the window that had the focus before, or `nil`.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Send the keys back to the 3D view
      #   Zyl::Vistrel::Window.set_keyboard_focus(Zyl::Vistrel::Sketchup.get_viewport)
      def set_keyboard_focus(handle)
      end

      # Stops or resumes drawing in a window (`LockWindowUpdate`). One window at a
      # time can be locked.
      #
      # @param handle [Integer, nil] the window to lock; `nil` lifts the lock.
      # @return [Boolean] `true` when the system reports success.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   Zyl::Vistrel::Window.lock_update(main)
      #   # ... several changes ...
      #   Zyl::Vistrel::Window.lock_update(nil)
      def lock_update(handle)
      end

      # Moves, sizes and orders a window (`SetWindowPos`), with the flags given.
      #
      # @param handle [Integer, nil] the window.
      # @param insert_after [Integer] the window to place it behind, used unchecked
      #   (signed 64-bit), so the special values `HWND_TOP` 0, `HWND_BOTTOM` 1,
      #   `HWND_TOPMOST` -1 and `HWND_NOTOPMOST` -2 work.
      # @param x [Integer] the new left edge.
      # @param y [Integer] the new top edge.
      # @param cx [Integer] the new width.
      # @param cy [Integer] the new height.
      # @param flags [Integer] `SWP_` flags, passed through: `SWP_NOSIZE` 0x1,
      #   `SWP_NOMOVE` 0x2, `SWP_NOZORDER` 0x4, `SWP_NOACTIVATE` 0x10,
      #   `SWP_FRAMECHANGED` 0x20, `SWP_SHOWWINDOW` 0x40, `SWP_HIDEWINDOW` 0x80, ...
      # @return [Boolean] `true` when the system reports success.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Keep a window above all others, without moving or sizing it
      #   Zyl::Vistrel::Window.set_pos(handle, -1, 0, 0, 0, 0, 0x1 | 0x2)
      def set_pos(handle, insert_after, x, y, cx, cy, flags)
      end

      # A window related to another (`GetWindow`).
      #
      # @param handle [Integer, nil] the window.
      # @param cmd [Integer] the relation: `GW_HWNDFIRST` 0, `GW_HWNDLAST` 1,
      #   `GW_HWNDNEXT` 2, `GW_HWNDPREV` 3, `GW_OWNER` 4, `GW_CHILD` 5.
      # @return [Integer, nil] the related window's handle, or `nil` when there is none.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example The first child of the main window
      #   Zyl::Vistrel::Window.get_window(Zyl::Vistrel::Sketchup.get_main_window, 5)
      def get_window(handle, cmd)
      end

      # A value of a window's data (`GetWindowLongPtrW`).
      #
      # @param handle [Integer, nil] the window.
      # @param index [Integer] `GWL_STYLE` -16, `GWL_EXSTYLE` -20, `GWLP_ID` -12,
      #   `GWLP_USERDATA` -21, `GWLP_HWNDPARENT` -8, `GWLP_WNDPROC` -4, or an offset
      #   into the window's extra bytes.
      # @return [Integer] the value, signed 64-bit; 0 also when the call fails. The
      #   32-bit styles come sign-extended, as Windows gives them: a style with
      #   `WS_POPUP` (0x80000000) reads negative.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Is the main window maximised? (WS_MAXIMIZE)
      #   style = Zyl::Vistrel::Window.get_long(Zyl::Vistrel::Sketchup.get_main_window, -16)
      #   style & 0x01000000 != 0
      def get_long(handle, index)
      end

      # Changes a value of a window's data (`SetWindowLongPtrW`).
      #
      # @note Putting another window procedure (`GWLP_WNDPROC`) on a window that the
      #   library hooks, or that has a window observer, leaves the library's procedure
      #   in the chain behind it; {Sketchup.set_window_observer} is the way to watch a
      #   window.
      # @param handle [Integer, nil] the window.
      # @param index [Integer] as for {get_long}.
      # @param value [Integer] the new value, signed 64-bit.
      # @return [Integer] the previous value, signed 64-bit; 0 also when the call fails.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example Give a window the layered extended style
      #   ex_style = Zyl::Vistrel::Window.get_long(handle, -20)
      #   Zyl::Vistrel::Window.set_long(handle, -20, ex_style | 0x80000)
      def set_long(handle, index, value)
      end

      # Sets the transparency of a layered window (`SetLayeredWindowAttributes`). The
      # window needs `WS_EX_LAYERED` (0x80000) in its extended style first (see
      # {set_long}).
      #
      # @param handle [Integer, nil] the window.
      # @param color [Array(Integer, Integer, Integer), Integer] the colour key: red,
      #   green and blue, each taken as a byte (a String gives its first byte, a number
      #   its low 8 bits), or one Integer `COLORREF` (red in bits 0 to 7, green 8 to 15,
      #   blue 16 to 23). A `Sketchup::Color` is not accepted here.
      # @param alpha [Integer] the opacity, 0 (transparent) to 255 (opaque); its low 8
      #   bits are taken, so 300 gives 44.
      # @param flags [Integer] `LWA_COLORKEY` 0x1 (pixels of the colour key become
      #   transparent), `LWA_ALPHA` 0x2 (use `alpha`), or both.
      # @return [Boolean] `true` when the system reports success.
      # @raise [TypeError] "Given handle does not reference a valid window!", or Ruby's
      #   own conversion error for a value that is not numeric.
      # @example Magenta becomes transparent, the rest half opaque
      #   Zyl::Vistrel::Window.set_layered_attributes(handle, [255, 0, 255], 128, 3)
      def set_layered_attributes(handle, color, alpha, flags)
      end

      # Whether a window is visible: it and every one of its parents have
      # `WS_VISIBLE` (`IsWindowVisible`).
      #
      # @param handle [Integer, nil] the window.
      # @return [Boolean] `false` for the null handle.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   Zyl::Vistrel::Window.is_visible?(Zyl::Vistrel::Sketchup.get_viewport)  # => true
      def is_visible?(handle)
      end

      # Gives a window's class a new background colour and paints the window's client
      # area with it now.
      #
      # The colour becomes the background brush of the window's class, so every window
      # of that class paints with it. The library deletes a brush it made itself once
      # it replaces it, and never deletes the host's or a system brush.
      #
      # @param handle [Integer, nil] the window; with the null handle the colour is
      #   still converted, but nothing is changed or painted.
      # @param color [Sketchup::Color, String, Array, Integer] a `Sketchup::Color`, or
      #   anything `Sketchup::Color.new` accepts (a colour name, an Array of
      #   components, an Integer, ...).
      # @param extra [Object] accepted and ignored.
      # @return [nil]
      # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
      # @raise [TypeError] "Given handle does not reference a valid window!"; the host's
      #   own error for a colour that `Sketchup::Color.new` refuses.
      # @example
      #   Zyl::Vistrel::Window.set_background_color(handle, "black")
      #   Zyl::Vistrel::Window.set_background_color(handle, Sketchup::Color.new(16, 16, 16))
      def set_background_color(handle, color, extra = nil)
      end

      # The size of a window's whole rectangle, frame included (`GetWindowRect`).
      #
      # @param handle [Integer, nil] the window.
      # @return [Array(Integer, Integer), nil] [width, height]; `nil` for the null
      #   handle.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   width, height = Zyl::Vistrel::Window.get_size(Zyl::Vistrel::Sketchup.get_main_window)
      def get_size(handle)
      end

      # Sizes a window, keeping its position. The window is always shown and its frame
      # recomputed (`SWP_SHOWWINDOW`, `SWP_FRAMECHANGED`).
      #
      # @param handle [Integer, nil] the window.
      # @param width [Integer] the new width of its whole rectangle.
      # @param height [Integer] the new height.
      # @param activate [Boolean] `true` (the default) also brings the window to the top
      #   of the Z order and activates it; `false` or `nil` leave Z order and
      #   activation alone.
      # @return [Boolean] `true` when the system reports success.
      # @raise [ArgumentError] "Wrong number of arguments! Expected 3..4 arguments."
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   Zyl::Vistrel::Window.set_size(handle, 800, 600)
      #   Zyl::Vistrel::Window.set_size(handle, 800, 600, false)  # stays behind
      def set_size(handle, width, height, activate = true)
      end

      # The screen position of a window's top-left corner (`GetWindowRect`).
      #
      # @param handle [Integer, nil] the window.
      # @return [Array(Integer, Integer), nil] [left, top] in screen coordinates; `nil`
      #   for the null handle.
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   left, top = Zyl::Vistrel::Window.get_origin(handle)
      def get_origin(handle)
      end

      # Moves a window, keeping its size. The window is always shown and its frame
      # recomputed.
      #
      # @param handle [Integer, nil] the window.
      # @param x [Integer] the new left edge; screen coordinates for a top-level window,
      #   the parent's client coordinates for a child window.
      # @param y [Integer] the new top edge.
      # @param activate [Boolean] as for {set_size}.
      # @return [Boolean] `true` when the system reports success.
      # @raise [ArgumentError] "Wrong number of arguments! Expected 3..4 arguments."
      # @raise [TypeError] "Given handle does not reference a valid window!"
      # @example
      #   Zyl::Vistrel::Window.set_origin(handle, 100, 100)
      def set_origin(handle, x, y, activate = true)
      end
    end
  end
end
