# Reference stub: Zyl::Vistrel::Sketchup, toolbar containers (see zyl/vistrel.rb).
# Never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    module Sketchup
      module_function

      # Shows or hides toolbar containers, the four strips along the edges of the main
      # window in which the host docks its toolbars.
      #
      # Containers are numbered 1 to 4 in the order the library found them among the
      # main window's children; their docking edges are taken as top, bottom, left and
      # right. Numbers 5 and 6 stand for groups:
      #
      # | index | acts on |
      # |---|---|
      # | 1 to 4 | that container |
      # | 5 | every filled container (one holding a visible toolbar); empty ones are left alone |
      # | 6 | all four |
      #
      # The index is clamped: below 1 acts as 1, above 6 as 6.
      #
      # From host version 13 on a container is also fitted: shown, its inner edge moves
      # so that it is as thick as its visible toolbars (an empty one gets no
      # thickness); hidden, it is first flattened to no thickness. So a call may
      # change a container that already was shown or hidden as asked. Below 13 a
      # container is only shown or hidden. A container the host does not have is
      # skipped.
      #
      # Observers see each change of visibility as
      # {ExampleObserver#swo_on_toolbar_container_visibility_changed}, 10 ms after
      # this returns.
      #
      # @param index [Integer] the container or group, see above.
      # @param state [Boolean] `true` to show, `false` to hide.
      # @param refresh_layout [Boolean] `false` leaves the main window's layout to a
      #   later {refresh}; otherwise it is laid out again once when anything changed.
      # @return [Boolean] `true` when any container was moved, resized, shown or
      #   hidden.
      # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
      # @raise [TypeError] when `index` is not numeric.
      # @example Hide all toolbars for a clean view, then bring back those that had some
      #   Zyl::Vistrel::Sketchup.show_toolbar_container(6, false)
      #   Zyl::Vistrel::Sketchup.show_toolbar_container(5, true)
      def show_toolbar_container(index, state, refresh_layout = true)
      end

      # Whether a toolbar container, or a group of them, is visible.
      #
      # | index | `true` when |
      # |---|---|
      # | 1 to 4 | that container is visible |
      # | 5 | at least one of the four is visible |
      # | 6 | all four are visible |
      # | 7 | at least one filled container is visible |
      # | 8 | at least one container is filled, and every filled one is visible |
      #
      # A container the host does not have counts as hidden and empty.
      #
      # @param index [Integer] 1 to 8, see above.
      # @return [Boolean]
      # @raise [TypeError] "Argument 1 is out of range! Expected an Integer between 1
      #   and 8, inclusive."
      # @example
      #   Zyl::Vistrel::Sketchup.is_toolbar_container_visible?(1)  # the top container
      def is_toolbar_container_visible?(index)
      end

      # Whether a toolbar container, or a group of them, is hidden: as
      # {is_toolbar_container_visible?} with "hidden" for "visible" (7: at least one
      # filled container is hidden; 8: at least one is filled and every filled one is
      # hidden).
      #
      # @param index [Integer] 1 to 8.
      # @return [Boolean]
      # @raise [TypeError] "Argument 1 is out of range! Expected an Integer between 1
      #   and 8, inclusive."
      # @example Were all toolbars put away?
      #   Zyl::Vistrel::Sketchup.is_toolbar_container_hidden?(8)
      def is_toolbar_container_hidden?(index)
      end

      # Whether a toolbar container, or a group of them, is filled: holds at least one
      # visible toolbar.
      #
      # | index | `true` when |
      # |---|---|
      # | 1 to 4 | that container is filled |
      # | 5 | at least one of the four is filled |
      # | 6 | all four are filled |
      #
      # @param index [Integer] 1 to 6.
      # @return [Boolean]
      # @raise [TypeError] "Argument 1 is out of range! Expected an Integer value
      #   between 1 and 6, inclusive." (worded differently from the 1 to 8 message)
      # @example
      #   Zyl::Vistrel::Sketchup.is_toolbar_container_filled?(5)  # any toolbars docked?
      def is_toolbar_container_filled?(index)
      end

      # Whether a toolbar container, or a group of them, is empty: holds no visible
      # toolbar (5: at least one of the four is empty; 6: all four are).
      #
      # @param index [Integer] 1 to 6.
      # @return [Boolean]
      # @raise [TypeError] "Argument 1 is out of range! Expected an Integer value
      #   between 1 and 6, inclusive."
      # @example
      #   Zyl::Vistrel::Sketchup.is_toolbar_container_empty?(6)
      def is_toolbar_container_empty?(index)
      end
    end
  end
end
