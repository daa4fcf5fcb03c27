# Reference stub: Zyl::Vistrel::Sketchup, window handles and viewport geometry (see
# zyl/vistrel.rb). Never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    module Sketchup
      module_function

      # The host's main window, as found when the library loaded.
      #
      # @return [Integer, nil] its handle, or `nil` when there was none.
      # @example
      #   main = Zyl::Vistrel::Sketchup.get_main_window
      #   Zyl::Vistrel::Window.get_size(main)  # => [1280, 1024]
      def get_main_window
      end

      # The main window's menu bar: the menu it had when the library loaded, whether or
      # not the window carries it now (see {set_menu_bar}).
      #
      # @return [Integer, nil] the menu's handle, for {Menu}; `nil` when the window had
      #   no menu.
      # @example
      #   Zyl::Vistrel::Menu.get_item_count(Zyl::Vistrel::Sketchup.get_menu_bar)
      def get_menu_bar
      end

      # The full path of the host's executable.
      #
      # @return [String, nil] the path (UTF-8) with forward slashes, never a backslash;
      #   `nil` when the process cannot be asked.
      # @example
      #   Zyl::Vistrel::Sketchup.get_executable_path
      #   # => "C:/Program Files/SketchUp/SketchUp 2017/SketchUp.exe"
      def get_executable_path
      end

      # The host's 3D view window. When the window found before no longer exists
      # (the host made a new one), it is searched again.
      #
      # @return [Integer, nil] its handle, or `nil` when there is none.
      # @example
      #   Zyl::Vistrel::Window.set_keyboard_focus(Zyl::Vistrel::Sketchup.get_viewport)
      def get_viewport
      end

      # The viewport's client area (the view without its border) in screen
      # coordinates, as the window system maps it.
      #
      # The geometry functions find the viewport as {get_viewport} does; without a
      # viewport all their numbers are 0.
      #
      # @return [Array(Integer, Integer, Integer, Integer)] [left, top, right, bottom].
      # @example
      #   left, top, right, bottom = Zyl::Vistrel::Sketchup.get_viewport_rect
      def get_viewport_rect
      end

      # The screen position of the viewport's client area.
      #
      # @return [Array(Integer, Integer)] [left, top] of {get_viewport_rect}.
      # @example
      #   Zyl::Vistrel::Sketchup.get_viewport_origin  # => [48, 120]
      def get_viewport_origin
      end

      # The size of the viewport's client area.
      #
      # @return [Array(Integer, Integer)] [width, height]: right - left and bottom - top
      #   of {get_viewport_rect}.
      # @example
      #   width, height = Zyl::Vistrel::Sketchup.get_viewport_size
      def get_viewport_size
      end

      # The centre of the viewport's client area, relative to that area (not to the
      # screen).
      #
      # @return [Array(Integer, Integer)] [width / 2, height / 2], each truncated
      #   toward zero: [500, 300] for a 1001 by 600 area.
      # @example
      #   Zyl::Vistrel::Sketchup.get_viewport_center  # => [500, 300]
      def get_viewport_center
      end

      # Finds a top-level window of the host process, visible or hidden, by its
      # caption. Windows of other processes are never returned.
      #
      # @param caption [String] the caption, or with `full_match` false a part of it.
      # @param full_match [Boolean] `true` (the default): the whole caption must equal
      #   `caption`; `false`: the window's caption must contain `caption` (an empty
      #   `caption` then finds nothing).
      # @param case_sensitive [Boolean] `false` compares ignoring letter case, as the
      #   system folds it (`StrCmpIW`, `StrStrIW`).
      # @return [Integer, nil] the handle of the first matching window, in the order in
      #   which Windows lists the top-level windows (`EnumWindows`), or `nil`.
      # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
      # @raise [TypeError] when `caption` is not a String (and has no `to_str`).
      # @example
      #   Zyl::Vistrel::Sketchup.find_window_by_caption("Entity Info")
      #   Zyl::Vistrel::Sketchup.find_window_by_caption("sketchup", false, false)
      def find_window_by_caption(caption, full_match = true, case_sensitive = true)
      end
    end
  end
end
