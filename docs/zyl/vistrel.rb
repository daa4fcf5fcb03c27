# Reference stubs of Zyl::Vistrel for editors and YARD: the library itself is the DLL
# zyl_vistrel.so. These files are never loaded in the host; loading one at top level
# raises, so it can never replace the library's functions.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

# The namespace that Zyl's plug-in libraries share. Loading Zyl::Vistrel reopens a `Zyl`
# module that another plug-in made and adds only `Vistrel` to it.
module Zyl
  # Control over SketchUp's main window and its furniture from Ruby, on 64-bit Windows.
  #
  #     require "zyl_vistrel"
  #
  # loads the native library (`zyl_vistrel.so`) into the host's Ruby. It finds the host's
  # main window, 3D view, menu bar, toolbar containers, status bar and scenes bar, hooks
  # them, and defines this module with {get_folder_path} and five submodules:
  #
  # | module | what for |
  # |---|---|
  # | {Sketchup} | the host's windows: full screen, menu bar, viewport border, toolbar containers, status and scenes bars, dialogs, trays and floating toolbars; the viewport's geometry; observers of the host's window messages |
  # | {Window} | general window calls on any window handle |
  # | {Menu} | inspecting any menu by its handle |
  # | {Keyboard} | key names and whether a key is down |
  # | {Cursor} | the pointer position, on the screen or in the viewport |
  #
  # Every function is a module function: call it on its module
  # (`Zyl::Vistrel::Window.show(handle, 5)`), or `include` the module and call it
  # without a receiver.
  #
  # ## Values
  #
  # - Window and menu handles are Integers holding the handle's 64-bit value; the null
  #   handle is `nil` (and `0` is accepted for it wherever a handle is taken).
  # - Strings the library returns are UTF-8, whatever the default encodings are. Strings
  #   it takes (or objects with `to_str`) are read by their own encoding; text in an
  #   encoding that does not number its characters as Unicode (Windows-1252, Shift_JIS,
  #   ...) is transcoded to UTF-8 first, and a byte order mark at the start of a UTF-16
  #   or UTF-32 String gives the order of the rest and is dropped.
  # - Integer arguments are 32-bit signed unless a function says otherwise; a Float is
  #   truncated; a value that is not numeric raises Ruby's own `TypeError`, one out of
  #   range its `RangeError`. Truth arguments follow Ruby: everything but `nil` and
  #   `false` is true.
  #
  # ## Errors
  #
  # Every argument is converted and checked before any window is touched, so a call
  # that raises has changed nothing. The library's own messages:
  #
  # | exception | message |
  # |---|---|
  # | `ArgumentError` | "Wrong number of arguments! Expected 0..1 arguments." ({Cursor.get_pos}) |
  # | `ArgumentError` | "Wrong number of arguments! Expected 1..2 arguments." ({Sketchup.show_status_bar}, {Sketchup.show_scenes_bar}) |
  # | `ArgumentError` | "Wrong number of arguments! Expected 1..3 arguments." ({Sketchup.switch_full_screen}, {Sketchup.find_window_by_caption}) |
  # | `ArgumentError` | "Wrong number of arguments! Expected 2..3 arguments." ({Sketchup.show_toolbar_container}, {Window.set_background_color}) |
  # | `ArgumentError` | "Wrong number of arguments! Expected 3..4 arguments." ({Window.set_size}, {Window.set_origin}) |
  # | `TypeError` | "Given handle does not reference a valid window!" (a window handle that names no window) |
  # | `TypeError` | "Given handle does not reference a valid menu!" (a menu handle that names no menu) |
  # | `TypeError` | "Expected a class, a module, or a class instance!" (an observer that is none of these) |
  # | `TypeError` | "Argument 1 is out of range! Expected an Integer between 1 and 8, inclusive." |
  # | `TypeError` | "Argument 1 is out of range! Expected an Integer value between 1 and 6, inclusive." |
  #
  # Functions of fixed arity raise Ruby's own `ArgumentError` for another argument
  # count. Failures of the window system never raise: they come back as `nil`, `false`,
  # 0 or -1, as each function says. Commands return the decision they made (`true` when
  # they changed something, a count for group commands), not whether Windows carried it
  # out.
  #
  # ## Host versions
  #
  # The host's major version (`Sketchup.version.to_i`), read once at load, decides how
  # the host's windows are recognised and a few rules that changed between host
  # generations; the functions concerned say so. Below 13 the host's bars are control
  # bars (up to four) and two status-bar windows; from 13 on they are dock panes (up to
  # eight: four toolbar containers and four tray panes), a ribbon status bar and a
  # scenes bar. Trays exist from 16 on; below 16 the host's own dialogs are switched as
  # a group by the host's dialog command.
  #
  # ## Threads and re-entrancy
  #
  # Everything runs on the host's user-interface thread, which is also its Ruby thread.
  # Many commands send messages synchronously into the host's windows, so observers
  # (see {Sketchup.add_observer} and {ExampleObserver}) may run before the command
  # returns, and may themselves call any function.
  #
  # @example Full screen without bars, and back
  #   require "zyl_vistrel"
  #   host = Zyl::Vistrel::Sketchup
  #   host.switch_full_screen(true)
  #   host.set_menu_bar(false)          # shortcuts keep working without the menu
  #   host.show_toolbar_container(6, false)
  #   host.show_status_bar(false)
  #   # ... later
  #   host.show_status_bar(true)
  #   host.show_toolbar_container(6, true)
  #   host.set_menu_bar(true)
  #   host.switch_full_screen(false)
  module Vistrel
    module_function

    # The path of a Windows special folder.
    #
    # @param csidl [Integer] a `CSIDL_` folder id, passed unchanged, so it may carry
    #   `CSIDL_FLAG_` bits such as `CSIDL_FLAG_CREATE` (0x8000). Common ids:
    #   `CSIDL_PERSONAL` 0x05 (Documents), `CSIDL_APPDATA` 0x1A (roaming application
    #   data), `CSIDL_LOCAL_APPDATA` 0x1C, `CSIDL_COMMON_APPDATA` 0x23,
    #   `CSIDL_PROFILE` 0x28.
    # @return [String, nil] the folder's path (UTF-8, without a trailing separator), or
    #   `nil` when Windows does not know the id or the folder does not exist.
    # @raise [TypeError] when `csidl` is not numeric.
    # @example
    #   Zyl::Vistrel.get_folder_path(0x1A)  # => "C:\\Users\\Ann\\AppData\\Roaming"
    def get_folder_path(csidl)
    end
  end
end
