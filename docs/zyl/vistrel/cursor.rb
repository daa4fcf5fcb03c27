# Reference stub of Zyl::Vistrel::Cursor (see zyl/vistrel.rb); never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    # The pointer position.
    #
    # @example
    #   x, y = Zyl::Vistrel::Cursor.get_pos(2)  # relative to the 3D view
    module Cursor
      module_function

      # The mouse cursor position, on the screen or relative to the host's viewport.
      #
      # @param mode [Integer] 2: relative to the top-left corner of the viewport's
      #   client area (see {Sketchup.get_viewport_rect}), not clipped, so it may be
      #   negative or beyond the viewport's size; any other value (1 by default):
      #   screen coordinates. A Float is truncated.
      # @return [Array(Integer, Integer), nil] [x, y]; `nil` when Windows cannot
      #   report the position (for example while the desktop is locked).
      # @raise [ArgumentError] "Wrong number of arguments! Expected 0..1 arguments."
      # @raise [TypeError] when `mode` is not numeric (`nil` included).
      # @example
      #   Zyl::Vistrel::Cursor.get_pos     # => [812, 440], on the screen
      #   Zyl::Vistrel::Cursor.get_pos(2)  # => [0, 0] on the viewport's first pixel
      def get_pos(mode = 1)
      end
    end
  end
end
