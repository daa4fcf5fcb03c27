# The host's keyboard shortcuts while its menu bar is shown: the shortcut list
# (Sketchup.get_shortcuts, "KEYS\tMENU PATH" each) read as the host's accelerator table,
# a key going down in the main window or any window inside it giving the main frame
# the command of the item its entry names.
module HostSim
  class << self
    # The command of the host's shortcut for a key with its modifiers, as the host's
    # accelerators run it while the main window shows its menu bar. The first entry of
    # the shortcut list with exactly these keys wins; entries without a TAB, with a key
    # text the kit cannot read, or naming no item of the menu bar (a submenu, a path it
    # lacks) run nothing.
    # @param vk [Integer] the key's virtual-key code
    # @param modifiers [Array<Integer>] the modifier keys held (VK_CONTROL, VK_SHIFT,
    #   VK_MENU), in any order
    # @return [Integer, nil] the command id, nil when no entry names an item
    def accelerator_command(vk, modifiers)
      return nil unless menu_bar
      wanted = [vk, modifiers.sort]
      shortcut_entries.each do |keys, path|
        code, held = begin
          Input.key_code(keys)
        rescue ArgumentError
          next
        end
        next unless [code, held.sort] == wanted
        id = shortcut_path_command(path)
        return id if id
      end
      nil
    end

    private

    # [keys, path] of each entry with a TAB; a list the host cannot give (the
    # `shortcuts:` option an Exception) has none.
    def shortcut_entries
      list = begin
        answer(:shortcuts)
      rescue Exception # rubocop:disable Lint/RescueException
        nil
      end
      Array(list).grep(String).map { |entry| entry.split("\t", 2) }.select { |_, path| path }
    end

    # The command of a shortcut's menu path, whose texts are the menu's without "&"
    # (so "Shadows && Fog" is "Shadows  Fog") or as the menu shows them.
    def shortcut_path_command(path)
      items = menu_items(menu_bar)
      path.split("/").each do |text|
        item = (items.is_a?(Array) ? items : []).find do |i|
          i.is_a?(Array) && [Locales.path_text(i[0].to_s), shown_text(i[0])].include?(text)
        end
        return nil unless item
        items = item[1]
      end
      items.is_a?(Integer) ? items : nil
    end
  end
end
