# Reference stub of Zyl::Vistrel::Menu (see zyl/vistrel.rb); never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    # Inspects any Win32 menu by its handle: its items, their command ids, submenus,
    # texts, check marks and grayed state; and closes the menu that is open. It only
    # reads: no function changes a menu.
    #
    # A handle typically comes from {Sketchup.get_menu_bar} or {get_sub_menu}. Every
    # `menu` argument except that of {is_valid?} must be `nil` or 0 (the null handle,
    # for which the query fails and reports so through its result) or name a menu;
    # any other Integer raises `TypeError` "Given handle does not reference a valid
    # menu!" before the menu is read. Items are addressed by zero-based position
    # (`pos`) or by command id (`id`), both 32-bit Integers.
    #
    # @example The texts of the host's top-level menus
    #   menu = Zyl::Vistrel::Sketchup.get_menu_bar
    #   count = Zyl::Vistrel::Menu.get_item_count(menu)
    #   count.times.map { |pos| Zyl::Vistrel::Menu.get_item_string_by_pos(menu, pos) }
    #   # => ["&File", "&Edit", "&View", ...]
    module Menu
      module_function

      # Whether a handle names a menu.
      #
      # Unlike the other functions, this one takes any handle: an Integer that names no
      # menu gives `false` instead of raising.
      #
      # @param menu [Integer] a menu handle.
      # @return [Boolean] `true` when the handle names a menu; `false` for 0.
      # @raise [TypeError] for `nil` and any other value that is not numeric.
      # @example
      #   Zyl::Vistrel::Menu.is_valid?(Zyl::Vistrel::Sketchup.get_menu_bar)  # => true
      #   Zyl::Vistrel::Menu.is_valid?(0)                                     # => false
      def is_valid?(menu)
      end

      # Closes the menu that is open on the host's user-interface thread (`EndMenu`).
      #
      # @return [Boolean] `true` when the system reports success.
      # @example
      #   Zyl::Vistrel::Menu.end
      def end
      end

      # The number of items of a menu.
      #
      # @param menu [Integer, nil] a menu handle.
      # @return [Integer] the item count; -1 for the null handle.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.get_item_count(Zyl::Vistrel::Sketchup.get_menu_bar)  # => 10
      def get_item_count(menu)
      end

      # The command id of the item at a position.
      #
      # @param menu [Integer, nil] a menu handle.
      # @param pos [Integer] the item's zero-based position.
      # @return [Integer] the command id; -1 for an item that opens a submenu and for a
      #   position without an item.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   file = Zyl::Vistrel::Menu.get_sub_menu(Zyl::Vistrel::Sketchup.get_menu_bar, 0)
      #   Zyl::Vistrel::Menu.get_item_id(file, 0)  # => 57600
      def get_item_id(menu, pos)
      end

      # The submenu that the item at a position opens.
      #
      # @param menu [Integer, nil] a menu handle.
      # @param pos [Integer] the item's zero-based position.
      # @return [Integer, nil] the submenu's handle, or `nil` when the item opens no
      #   submenu or does not exist.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   edit = Zyl::Vistrel::Menu.get_sub_menu(Zyl::Vistrel::Sketchup.get_menu_bar, 1)
      def get_sub_menu(menu, pos)
      end

      # The text of the item at a position, exactly as the menu holds it: with any "&"
      # mnemonic marker and the TAB-separated shortcut text.
      #
      # @param menu [Integer, nil] a menu handle.
      # @param pos [Integer] the item's zero-based position.
      # @return [String, nil] the text (UTF-8); `nil` for an item without text (a
      #   separator), an owner-drawn or bitmap item, and a position without an item.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.get_item_string_by_pos(edit, 0)  # => "&Undo\tCtrl+Z"
      def get_item_string_by_pos(menu, pos)
      end

      # The text of the item with a command id, as {get_item_string_by_pos} gives it.
      #
      # @param menu [Integer, nil] a menu handle; submenus are searched too.
      # @param id [Integer] the item's command id.
      # @return [String, nil] the text (UTF-8), or `nil` (see {get_item_string_by_pos}).
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.get_item_string_by_id(menu, 57600)  # => "&New\tCtrl+N"
      def get_item_string_by_id(menu, id)
      end

      # Whether the item at a position carries a check mark (`MFS_CHECKED`).
      #
      # @param menu [Integer, nil] a menu handle.
      # @param pos [Integer] the item's zero-based position.
      # @return [Boolean] `false` also when there is no such item.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.is_item_checked_by_pos?(view_menu, 3)  # => true
      def is_item_checked_by_pos?(menu, pos)
      end

      # Whether the item with a command id carries a check mark (`MFS_CHECKED`).
      #
      # @param menu [Integer, nil] a menu handle; submenus are searched too.
      # @param id [Integer] the item's command id.
      # @return [Boolean] `false` also when there is no such item.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.is_item_checked_by_id?(menu, toggle_id)  # => false
      def is_item_checked_by_id?(menu, id)
      end

      # Whether the item at a position is grayed: both bits of `MFS_GRAYED` (0x3) are
      # set in its state, not only one of them.
      #
      # @param menu [Integer, nil] a menu handle.
      # @param pos [Integer] the item's zero-based position.
      # @return [Boolean] `false` also when there is no such item.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.is_item_grayed_by_pos?(edit, 0)  # => true with nothing to undo
      def is_item_grayed_by_pos?(menu, pos)
      end

      # Whether the item with a command id is grayed (both bits of `MFS_GRAYED`).
      #
      # @param menu [Integer, nil] a menu handle; submenus are searched too.
      # @param id [Integer] the item's command id.
      # @return [Boolean] `false` also when there is no such item.
      # @raise [TypeError] "Given handle does not reference a valid menu!"
      # @example
      #   Zyl::Vistrel::Menu.is_item_grayed_by_id?(menu, 57643)
      def is_item_grayed_by_id?(menu, id)
      end
    end
  end
end
