# Reference stub: the observer protocol of Zyl::Vistrel, as two documented example
# observers (see zyl/vistrel.rb). Never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

# An observer of the host's windows, with every event that
# {Zyl::Vistrel::Sketchup.add_observer} delivers.
#
# The library defines no such class: an observer is any class, module or instance of a
# class of one's own that has, as public methods, the events it wants. The library asks
# each observer (`respond_to?`, so `respond_to_missing?` counts) before every event and
# calls only those that answer.
#
# ## Notifications and consumable events
#
# Events whose names begin with "swo_on_" are notifications: what they return is
# ignored. Events whose names begin with "swp_on_" come with a window message that the
# host has not seen yet, and can be consumed: an observer that returns the Integer 1
# keeps the message from the host. Any other value, `true`, `1.0`, `"1"` and `nil`
# included, passes it on. Every observer is called, also after one consumed, and the
# message is kept from the host when at least one did.
#
# Events come while the window message is being handled, before it goes on to the
# host; the toolbar container events come 10 ms later, from a timer of the host's
# message loop.
#
# | event | arguments | consumable | window |
# |---|---|---|---|
# | {#swo_on_switch_full_screen} | state | no | main window |
# | {#swo_on_menu_bar_changed} | state | no | main window |
# | {#swo_on_enter_size_move} | x, y, width, height | no | main window |
# | {#swo_on_size_move} | x, y, width, height | no | main window |
# | {#swo_on_exit_size_move} | x, y, width, height | no | main window |
# | {#swo_on_viewport_size} | width, height | no | viewport |
# | {#swo_on_viewport_border_changed} | state | no | viewport |
# | {#swp_on_key_down} | key, virtual_key | yes | viewport |
# | {#swp_on_key_extended} | key, virtual_key | yes | viewport |
# | {#swp_on_key_up} | key, virtual_key | yes | viewport |
# | {#swp_on_mouse_enter} | x, y | yes | viewport |
# | {#swp_on_mouse_move} | x, y | yes | viewport |
# | {#swp_on_mouse_leave} | x, y | yes | viewport |
# | {#swp_on_lbutton_down} | x, y | yes | viewport |
# | {#swp_on_lbutton_up} | x, y | yes | viewport |
# | {#swp_on_page_selected} | page_from, page_to, index_from, index_to | yes | scene tabs |
# | {#swo_on_page_selected} | page_from, page_to, index_from, index_to | no | scene tabs |
# | {#swo_on_scenes_bar_filled} | none | no | scene tabs |
# | {#swo_on_scenes_bar_emptied} | none | no | scene tabs |
# | {#swo_on_scenes_bar_visibility_changed} | state | no | scenes bar |
# | {#swo_on_status_bar_visibility_changed} | state | no | status bar |
# | {#swo_on_toolbar_container_visibility_changed} | container_number, state | no | toolbar containers (10 ms later) |
# | {#swo_on_toolbar_container_filled} | container_number | no | toolbar containers (10 ms later) |
# | {#swo_on_toolbar_container_emptied} | container_number | no | toolbar containers (10 ms later) |
#
# ## Arguments
#
# Each observer gets its own copies of String arguments: changing one does not change
# what the next observer sees. Positions are in the client coordinates of the window
# concerned (the viewport for the key, mouse and button events) and may be negative;
# sizes and rectangles are in pixels.
#
# ## Errors
#
# An exception raised by an event method goes to the observer's own `swo_error`
# (see {#swo_error}); when it has none, or when `swo_error` itself raises, the
# exception's message and backtrace are written to `$stderr`. Exceptions raised by an
# observer's `respond_to?` or `==` are written to `$stderr` too. A `throw`, a `break`
# or a proc's `return` that would leave an event method through the host's window
# procedure is stopped there, and one line on `$stderr` says so ("Zyl::Vistrel: a
# non-local exit (throw, break or return) was stopped at a window procedure"). In
# every case the event counts as not consumed by that observer, and delivery goes on
# with the next one: nothing an observer does can unwind through the host's window
# procedures. When fetching the scene pages for {#swp_on_page_selected} or
# {#swo_on_page_selected} fails in the host, that failure is written to `$stderr` the
# same way, the event is not raised, and the message goes on to the tab strip.
#
# ## From inside an event
#
# An observer may call any function of the library. Commands that change the host's
# windows raise further events, which are delivered to completion before the command
# returns, so an observer can see events nested in its own. It may add and remove
# observers: one removed during an event is not called for that event if it had not
# been yet, one added is first called at the next event. Event methods run inside
# the host's window procedures, which wait for them: keep them short.
#
# An event method must not call `GC.compact`, and the host's Ruby must not run with
# `GC.auto_compact = true`: Ruby 3's compaction takes the faults of its read barrier in
# the process's unhandled-exception filter, which the system never reaches from inside
# a window procedure, and Ruby stops with "[BUG] object allocation during garbage
# collection phase". Compactions between events are safe.
#
# @note This class is documentation: the library neither defines nor needs it.
# @see Zyl::Vistrel::Sketchup.add_observer
# @see ExampleWindowObserver ExampleWindowObserver, the events of one window
#
# @example An observer that keeps the Delete key from the host while a tool is busy
#   class DeleteGuard
#     def initialize
#       @busy = false
#     end
#     attr_accessor :busy
#
#     def swp_on_key_down(key, virtual_key)
#       1 if @busy && key == "delete"   # 1: the host never sees the key
#     end
#
#     def swo_error(exception)
#       UI.messagebox("DeleteGuard: #{exception.message}")
#     end
#   end
#   guard = DeleteGuard.new
#   Zyl::Vistrel::Sketchup.add_observer(guard)
class ExampleObserver
  # The main window lost its caption (full screen) or got it back: its style went from
  # having both caption bits (`WS_BORDER` and `WS_DLGFRAME`) to lacking one, or back,
  # by {Zyl::Vistrel::Sketchup.switch_full_screen} or any other way.
  #
  # @param state [Boolean] `true` when the caption went, `false` when it came back.
  # @return [void]
  def swo_on_switch_full_screen(state)
  end

  # The main window lost its menu, or got one again (any menu counts). The change is
  # noticed at the window's next position change, which setting a menu causes.
  #
  # @param state [Boolean] `true` when a menu appeared, `false` when it went.
  # @return [void]
  def swo_on_menu_bar_changed(state)
  end

  # The user starts moving or sizing the main window.
  #
  # @param x [Integer] the window's left edge, screen coordinates.
  # @param y [Integer] its top edge.
  # @param width [Integer] its width.
  # @param height [Integer] its height.
  # @return [void]
  def swo_on_enter_size_move(x, y, width, height)
  end

  # Each step of a move or size of the main window by the user, with the rectangle the
  # window is being dragged to.
  #
  # @param x [Integer] the dragged rectangle's left edge, screen coordinates.
  # @param y [Integer] its top edge.
  # @param width [Integer] its width.
  # @param height [Integer] its height.
  # @return [void]
  def swo_on_size_move(x, y, width, height)
  end

  # The user has finished moving or sizing the main window.
  #
  # @param x [Integer] the window's left edge, screen coordinates.
  # @param y [Integer] its top edge.
  # @param width [Integer] its width.
  # @param height [Integer] its height.
  # @return [void]
  def swo_on_exit_size_move(x, y, width, height)
  end

  # The viewport's client area has a new size (not raised for 0 by 0, as when the host
  # is minimised).
  #
  # @param width [Integer] the new width.
  # @param height [Integer] the new height.
  # @return [void]
  # @example
  #   def swo_on_viewport_size(width, height)
  #     @overlay.resize(width, height)
  #   end
  def swo_on_viewport_size(width, height)
  end

  # The viewport got or lost its sunken border (`WS_EX_CLIENTEDGE`), by
  # {Zyl::Vistrel::Sketchup.set_viewport_border} or any other way.
  #
  # @param state [Boolean] `true` when the border was set, `false` when it was cleared.
  # @return [void]
  def swo_on_viewport_border_changed(state)
  end

  # A key was pressed while the viewport has the keyboard focus. Keys pressed with Alt
  # held come to the window as system keys and raise no key event.
  #
  # @param key [String, Integer] the key's name (see {Zyl::Vistrel::Keyboard}), or its
  #   virtual-key code when the key has no name.
  # @param virtual_key [Integer] the virtual-key code.
  # @return [Integer, Object] the Integer 1 keeps the key press from the host; anything
  #   else passes it on.
  # @example Let the host never see F1
  #   def swp_on_key_down(key, virtual_key)
  #     key == "f1" ? 1 : nil
  #   end
  def swp_on_key_down(key, virtual_key)
  end

  # A key held down in the viewport repeats (one event per automatic repeat).
  #
  # @param key [String, Integer] the key's name, or its code when it has none.
  # @param virtual_key [Integer] the virtual-key code.
  # @return [Integer, Object] the Integer 1 keeps the repeat from the host; anything
  #   else passes it on.
  def swp_on_key_extended(key, virtual_key)
  end

  # A key was released in the viewport. While the menu bar is removed, the host's
  # shortcut for the key is replayed after this event whatever the observers return
  # (see {Zyl::Vistrel::Sketchup.set_menu_bar}).
  #
  # @param key [String, Integer] the key's name, or its code when it has none.
  # @param virtual_key [Integer] the virtual-key code.
  # @return [Integer, Object] the Integer 1 keeps the release from the host; anything
  #   else passes it on.
  def swp_on_key_up(key, virtual_key)
  end

  # The pointer moved into the viewport: the first move after the library loaded, and
  # the first after each {#swp_on_mouse_leave}.
  #
  # @param x [Integer] the pointer's position, viewport client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the move from the host; anything else
  #   passes it on.
  def swp_on_mouse_enter(x, y)
  end

  # The pointer moved over the viewport (every move but the entering one).
  #
  # @param x [Integer] the pointer's position, viewport client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the move from the host; anything else
  #   passes it on.
  def swp_on_mouse_move(x, y)
  end

  # The pointer left the viewport. Windows tells a window so only when it asked to be
  # told (`TrackMouseEvent`); the library does not ask, so this comes when the host
  # did.
  #
  # @param x [Integer] the position of the last move seen, viewport client coordinates
  #   (0, 0 before any move).
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the message from the host; anything
  #   else passes it on.
  def swp_on_mouse_leave(x, y)
  end

  # The left mouse button was pressed in the viewport.
  #
  # @param x [Integer] the pointer's position, viewport client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the click from the host; anything
  #   else passes it on.
  # @example Pick a point for one's own tool without the host selecting anything
  #   def swp_on_lbutton_down(x, y)
  #     return nil unless @picking
  #     @points << [x, y]
  #     1
  #   end
  def swp_on_lbutton_down(x, y)
  end

  # The left mouse button was released in the viewport.
  #
  # @param x [Integer] the pointer's position, viewport client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the release from the host; anything
  #   else passes it on.
  def swp_on_lbutton_up(x, y)
  end

  # The user pressed (or double-clicked) a tab of the scenes bar, the tab already
  # selected included. Consuming keeps the press, and every release until the next
  # press, from the tab strip, so the scene does not change.
  #
  # @param page_from [Object] the host's `Sketchup.active_model.pages[index_from]`,
  #   as the host gives it (a `Sketchup::Page`, or what the host gives for that index).
  # @param page_to [Object] `pages[index_to]`, likewise.
  # @param index_from [Integer] the tab selected now, -1 when none is.
  # @param index_to [Integer] the tab pressed.
  # @return [Integer, Object] the Integer 1 keeps the press from the host; anything else
  #   passes it on.
  # @example Ask before leaving a scene with unsaved work
  #   def swp_on_page_selected(page_from, page_to, index_from, index_to)
  #     return nil if index_from == index_to || !@dirty
  #     UI.messagebox("Leave this scene?", MB_YESNO) == IDYES ? nil : 1
  #   end
  def swp_on_page_selected(page_from, page_to, index_from, index_to)
  end

  # A tab of the scenes bar is being selected by a message to the tab strip: by
  # {Zyl::Vistrel::Sketchup.activate_scenes_bar_tab} or by the host. The event comes
  # before the selection changes.
  #
  # @param page_from [Object] the host's `Sketchup.active_model.pages[index_from]`.
  # @param page_to [Object] `pages[index_to]`.
  # @param index_from [Integer] the tab selected until now, -1 when none was.
  # @param index_to [Integer] the tab being selected.
  # @return [void]
  def swo_on_page_selected(page_from, page_to, index_from, index_to)
  end

  # A first tab is being added to the empty scenes bar (the event comes before the tab
  # strip holds it).
  #
  # @return [void]
  def swo_on_scenes_bar_filled
  end

  # The last tab of the scenes bar, or all its tabs at once, are being removed (the
  # event comes before the tab strip lets them go).
  #
  # @return [void]
  def swo_on_scenes_bar_emptied
  end

  # The scenes bar was shown or hidden. This comes with every such change of the bar's
  # window position, also when the bar already was as shown or hidden.
  #
  # @param state [Boolean] `true` shown, `false` hidden.
  # @return [void]
  def swo_on_scenes_bar_visibility_changed(state)
  end

  # The status bar was shown or hidden, by a change of its window position or of its
  # `WS_VISIBLE` style bit (as {Zyl::Vistrel::Sketchup.show_status_bar} makes).
  #
  # @param state [Boolean] `true` shown, `false` hidden.
  # @return [void]
  def swo_on_status_bar_visibility_changed(state)
  end

  # A toolbar container was shown or hidden (10 ms before this event, which comes from
  # a timer: the host's message loop must run for it).
  #
  # @param container_number [Integer] 1 to 4, as in
  #   {Zyl::Vistrel::Sketchup.show_toolbar_container}.
  # @param state [Boolean] `true` shown, `false` hidden.
  # @return [void]
  def swo_on_toolbar_container_visibility_changed(container_number, state)
  end

  # A toolbar container that was empty got an extent, and 10 ms later holds a visible
  # toolbar.
  #
  # @param container_number [Integer] 1 to 4.
  # @return [void]
  def swo_on_toolbar_container_filled(container_number)
  end

  # A toolbar container was sized to no width or height, and 10 ms later holds no
  # visible toolbar.
  #
  # @param container_number [Integer] 1 to 4.
  # @return [void]
  def swo_on_toolbar_container_emptied(container_number)
  end

  # Receives the exceptions that this observer's own event methods raise (not an
  # event). Without it they are written to `$stderr`; an exception raised here is
  # written to `$stderr` too, and this method is not called for it.
  #
  # @param exception [Exception] what the event method raised.
  # @return [void]
  # @example
  #   def swo_error(exception)
  #     warn "#{self.class}: #{exception.message}"
  #   end
  def swo_error(exception)
  end
end

# An observer of one window, with every event that
# {Zyl::Vistrel::Sketchup.set_window_observer} delivers.
#
# The library defines no such class: the observer is any class, module or instance of
# a class of one's own. A window has one observer at a time, and its events go to that
# observer only (never to those of {Zyl::Vistrel::Sketchup.add_observer}). The first
# argument of every event is the window's handle, so one observer can watch several
# windows.
#
# Events whose names begin with "swp_on_window_" can be consumed: returning the
# Integer 1 keeps the message from the window (its own procedure never sees it); any
# other value passes it on. "swo_on_window_size" is a notification. Errors go to the
# observer's {#swo_error} or to `$stderr`, as for {ExampleObserver}, and count as not
# consumed. From inside an event the observer may call any function of the library,
# {Zyl::Vistrel::Sketchup.unset_window_observer} for its own window included: the
# message at hand still goes on to the window, unless the event consumed it. As for
# {ExampleObserver}, an event method must not compact the heap (`GC.compact`).
#
# Positions are the window's client coordinates, and may be negative.
#
# | event | arguments | consumable |
# |---|---|---|
# | {#swo_on_window_size} | handle, width, height | no |
# | {#swp_on_window_key_down} | handle, key, virtual_key | yes |
# | {#swp_on_window_key_extended} | handle, key, virtual_key | yes |
# | {#swp_on_window_key_up} | handle, key, virtual_key | yes |
# | {#swp_on_window_mouse_enter} | handle, x, y | yes |
# | {#swp_on_window_mouse_move} | handle, x, y | yes |
# | {#swp_on_window_mouse_leave} | handle, x, y | yes |
# | {#swp_on_window_lbutton_down} | handle, x, y | yes |
# | {#swp_on_window_lbutton_up} | handle, x, y | yes |
#
# @note This class is documentation: the library neither defines nor needs it.
# @see Zyl::Vistrel::Sketchup.set_window_observer
#
# @example Resize one's own overlay with a dialog
#   class DialogFollower
#     def swo_on_window_size(handle, width, height)
#       @overlay.resize(width, height)
#     end
#   end
#   Zyl::Vistrel::Sketchup.set_window_observer(dialog_handle, DialogFollower.new)
class ExampleWindowObserver
  # The window has a new client size (not raised for 0 by 0).
  #
  # @param handle [Integer] the window.
  # @param width [Integer] the new width.
  # @param height [Integer] the new height.
  # @return [void]
  def swo_on_window_size(handle, width, height)
  end

  # A key was pressed while the window has the keyboard focus.
  #
  # @param handle [Integer] the window.
  # @param key [String, Integer] the key's name (see {Zyl::Vistrel::Keyboard}), or its
  #   virtual-key code when it has no name.
  # @param virtual_key [Integer] the virtual-key code.
  # @return [Integer, Object] the Integer 1 keeps the key press from the window;
  #   anything else passes it on.
  def swp_on_window_key_down(handle, key, virtual_key)
  end

  # A key held down in the window repeats.
  #
  # @param handle [Integer] the window.
  # @param key [String, Integer] the key's name, or its code when it has none.
  # @param virtual_key [Integer] the virtual-key code.
  # @return [Integer, Object] the Integer 1 keeps the repeat from the window; anything
  #   else passes it on.
  def swp_on_window_key_extended(handle, key, virtual_key)
  end

  # A key was released in the window.
  #
  # @param handle [Integer] the window.
  # @param key [String, Integer] the key's name, or its code when it has none.
  # @param virtual_key [Integer] the virtual-key code.
  # @return [Integer, Object] the Integer 1 keeps the release from the window; anything
  #   else passes it on.
  def swp_on_window_key_up(handle, key, virtual_key)
  end

  # The pointer moved into the window again: the first move after a
  # {#swp_on_window_mouse_leave} (the first move after the observer was set is a
  # {#swp_on_window_mouse_move}).
  #
  # @param handle [Integer] the window.
  # @param x [Integer] the pointer's position, client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the move from the window; anything
  #   else passes it on.
  def swp_on_window_mouse_enter(handle, x, y)
  end

  # The pointer moved over the window.
  #
  # @param handle [Integer] the window.
  # @param x [Integer] the pointer's position, client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the move from the window; anything
  #   else passes it on.
  def swp_on_window_mouse_move(handle, x, y)
  end

  # The pointer left the window. As for {ExampleObserver#swp_on_mouse_leave}, this
  # comes only when the window asked Windows to be told (`TrackMouseEvent`).
  #
  # @param handle [Integer] the window.
  # @param x [Integer] the position of the last move seen, client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the message from the window; anything
  #   else passes it on.
  def swp_on_window_mouse_leave(handle, x, y)
  end

  # The left mouse button was pressed in the window.
  #
  # @param handle [Integer] the window.
  # @param x [Integer] the pointer's position, client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the click from the window; anything
  #   else passes it on.
  def swp_on_window_lbutton_down(handle, x, y)
  end

  # The left mouse button was released in the window.
  #
  # @param handle [Integer] the window.
  # @param x [Integer] the pointer's position, client coordinates.
  # @param y [Integer]
  # @return [Integer, Object] the Integer 1 keeps the release from the window; anything
  #   else passes it on.
  def swp_on_window_lbutton_up(handle, x, y)
  end

  # Receives the exceptions that this observer's own event methods raise (not an
  # event), as {ExampleObserver#swo_error} does.
  #
  # @param exception [Exception] what the event method raised.
  # @return [void]
  def swo_error(exception)
  end
end
