# What a user does with the simulated host, sent as the window system sends it: keys
# with their modifiers in the 3D view, the mouse moved and clicked in the view, the main
# window resized, maximised, minimised and restored, a scene's tab clicked, a menu item
# picked from the menu bar.
require "host_kit/win32_constants"

module HostSim
  # What a user does with the host: each method sends the host's windows the messages
  # Windows sends them for that action, with the thread's keyboard state to match, and
  # then pumps the message loop for a little while, so that what the library does a
  # moment later (a keyboard shortcut replayed by a timer) has happened when it returns.
  #
  # @example A shortcut with modifiers, a click in the view, a scene's tab
  #   HostSim::Input.press_key("Ctrl+Shift+S")
  #   HostSim::Input.press_key("F11")
  #   HostSim::Input.click(200, 150)
  #   HostSim::Input.select_scene("Top")
  #   HostSim::Input.click_menu_item("Extensions/My Plug-in/Presentation")
  module Input
    include Win32

    # How long (milliseconds) the message loop runs after an action by default: longer
    # than the library's 10 ms timers.
    PUMP = 50

    # The bits of a key message's lParam beside the repeat count of one: bit 30 when the
    # key was down before, bit 31 for a key going up.
    KEY_LPARAM_WAS_DOWN = 1 << 30
    # @see KEY_LPARAM_WAS_DOWN
    KEY_LPARAM_UP = 1 << 31
    # Bit 29 of a system key message's lParam: Alt is held.
    KEY_LPARAM_ALT = 1 << 29
    # The high word of a WM_COMMAND's wParam that an accelerator sends.
    ACCELERATOR_COMMAND = 1 << 16

    # The messages of the right mouse button, and its bit in a mouse message's wParam.
    WM_RBUTTONDOWN = 0x0204
    # @see WM_RBUTTONDOWN
    WM_RBUTTONUP = 0x0205
    # @see WM_RBUTTONDOWN
    MK_RBUTTON = 0x0002
    # ShowWindow's command that gives a minimised or maximised window its normal place.
    SW_RESTORE = 0x0009
    # WM_SIZING's wParam: the user drags the bottom right corner.
    WMSZ_BOTTOMRIGHT = 8
    # The key that starts the menu bar's keyboard mode (refused).
    VK_F10 = 0x79
    # The messages of a double click's second press, of a character typed and of the
    # mouse wheel, and the wheel's step.
    WM_LBUTTONDBLCLK = 0x0203
    # @see WM_LBUTTONDBLCLK
    WM_CHAR = 0x0102
    # @see WM_LBUTTONDBLCLK
    WM_MOUSEWHEEL = 0x020A
    # @see WM_LBUTTONDBLCLK
    WHEEL_DELTA = 120

    # The modifier keys by the names the host's shortcut texts use (English and German),
    # in the order a user presses them.
    MODIFIERS = { "ctrl" => VK_CONTROL, "strg" => VK_CONTROL, "shift" => VK_SHIFT,
                  "umschalt" => VK_SHIFT, "alt" => VK_MENU }.freeze

    # Key names (lower case) with their virtual-key codes, beside the letters A to Z,
    # the digits 0 to 9 and F1 to F24.
    KEYS = {
      "backspace" => 0x08, "rücktaste" => 0x08, "tab" => 0x09, "enter" => 0x0D, "return" => 0x0D,
      "escape" => 0x1B, "esc" => 0x1B, "space" => 0x20, "pageup" => 0x21, "pagedown" => 0x22,
      "end" => 0x23, "home" => 0x24, "left" => 0x25, "up" => 0x26, "right" => 0x27, "down" => 0x28,
      "insert" => 0x2D, "delete" => VK_DELETE, "del" => VK_DELETE, "entf" => VK_DELETE,
      "+" => 0xBB, "-" => 0xBD, "," => 0xBC, "." => 0xBE,
    }.freeze

    class << self
      include Win32

      # Where a window's client area point (x, y) goes in a mouse message's lParam.
      # @param x [Integer]
      # @param y [Integer]
      # @return [Integer] y in the high word, x in the low word
      def point(x, y)
        ((y & 0xFFFF) << 16) | (x & 0xFFFF)
      end

      # The lParam of a key message: a repeat count of one, with bit 30 when the key was
      # down before (a repeat, or the key going up), bit 31 when it goes up and bit 29
      # for a system key message (Alt held).
      # @param repeat [Boolean] the key is held and repeats
      # @param up [Boolean] the key goes up
      # @param alt [Boolean] a system key message: Alt is held
      # @return [Integer]
      def key_lparam(repeat: false, up: false, alt: false)
        1 | (repeat || up ? KEY_LPARAM_WAS_DOWN : 0) | (up ? KEY_LPARAM_UP : 0) | (alt ? KEY_LPARAM_ALT : 0)
      end

      # The virtual-key code and the modifiers of a key text as the host's shortcut
      # list writes them ("Ctrl+Shift+S", "F11", "Alt+D", "Strg+Umschalt+E", "Delete"),
      # or of a virtual-key code.
      # @param key [String, Integer] a key text, or a virtual-key code
      # @return [Array(Integer, Array<Integer>)] the key's code and the modifiers' codes
      # @raise [ArgumentError] for a key text it does not know
      def key_code(key)
        return [Integer(key), []] if key.is_a?(Integer)
        match = /\A((?:[^+]+\+)*)(.+)\z/.match(key.to_s)
        raise ArgumentError, "no key in #{key.inspect}" unless match
        name = match[2]
        held = match[1].split("+").map do |m|
          MODIFIERS.fetch(m.strip.downcase) { raise ArgumentError, "unknown modifier #{m.inspect} in #{key.inspect}" }
        end
        [named_key(name.strip, key), held]
      end

      # Presses a key and lets it go in a window (by default the 3D view), with the
      # modifiers held around it, the way a user types it: each modifier goes down,
      # then the key goes down and up, then the modifiers go up ({key_down}, {key_up}),
      # with the keyboard state of the thread set to match. Then the message loop runs
      # for `pump` milliseconds.
      #
      # While the main window shows its menu bar, a key that the host's shortcut list
      # gives a menu item runs that item as it goes down, as the host's accelerators
      # do: the main frame gets the item's command and the window does not get the key
      # going down (it gets it going up).
      #
      # Keys pressed while Alt is held (and Ctrl is not) come as system keys
      # (WM_SYSKEYDOWN, WM_SYSKEYUP), as Windows sends them: the library raises no key
      # event for them. Alt going up after such a key is a WM_KEYUP, as in Windows.
      # Windows would also turn an Alt letter that no shortcut takes into a menu's
      # access key (WM_SYSCHAR), and Alt pressed and let go alone, or F10, into the
      # menu bar's modal keyboard mode; the kit sends no WM_SYSCHAR, and refuses F10
      # and Alt alone (that mode would wait for keys nobody presses).
      # @example
      #   HostSim::Input.press_key("Ctrl+C")
      #   HostSim::Input.press_key("S", ctrl: true, shift: true)
      #   HostSim::Input.press_key(0x7A)   # F11
      # @param key [String, Integer] a key text ("F11", "Ctrl+Shift+S") or a virtual-key
      #   code
      # @param ctrl [Boolean] Ctrl held as well
      # @param shift [Boolean] Shift held as well
      # @param alt [Boolean] Alt held as well
      # @param window [Integer, nil] the window that has the keyboard focus (nil: the
      #   host's 3D view)
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [Integer] the key's virtual-key code
      # @raise [ArgumentError] for a key text it does not know, for F10 and for Alt alone
      # @raise [RuntimeError] when the host has no 3D view and no window is given
      def press_key(key, ctrl: false, shift: false, alt: false, window: nil, pump: PUMP)
        vk, held = key_code(key)
        check_key(vk)
        held |= [VK_CONTROL] if ctrl
        held |= [VK_SHIFT] if shift
        held |= [VK_MENU] if alt
        held = [VK_CONTROL, VK_SHIFT, VK_MENU] & held
        check_alt_alone if vk == VK_MENU && (held - [VK_MENU]).empty?
        window ||= target_view
        held.each { |m| key_down(m, window: window) }
        key_down(vk, window: window)
        key_up(vk, window: window)
        held.reverse_each { |m| key_up(m, window: window) }
        HostSim.pump(pump) if pump.positive?
        vk
      end

      # One key goes down in a window (by default the 3D view) and stays down until
      # {key_up}: the keyboard state says so, and the window gets the key message
      # (WM_KEYDOWN, or WM_SYSKEYDOWN while Alt is held without Ctrl). While the main
      # window shows its menu bar, a key that the host's shortcut list gives a menu item
      # runs the item instead, as {press_key} says, when the window is the main window
      # or one inside it.
      # @param key [String, Integer] a key's name ("A", "F11", "Ctrl") or virtual-key code
      # @param window [Integer, nil] the window with the keyboard focus (nil: the 3D view)
      # @return [Integer] the key's virtual-key code
      # @raise [ArgumentError] for more than one key, and for F10
      def key_down(key, window: nil)
        vk = check_key(single_key(key))
        window ||= target_view
        repeat = held.include?(vk)
        HostSim.set_key_down(vk, true)
        unless repeat
          held << vk
          @alt_alone = vk == VK_MENU
        end
        command = accelerator(vk, window)
        if command
          HostSim.send_message(HostSim.main_window, WM_COMMAND, ACCELERATOR_COMMAND | command, 0)
        else
          system = system_key?
          HostSim.send_message(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, key_lparam(repeat: repeat, alt: system))
        end
        vk
      end

      # A key held with {key_down} goes up in a window (by default the 3D view): a
      # WM_KEYUP, or a WM_SYSKEYUP while Alt stays held without Ctrl.
      # @param key [String, Integer] a key's name or virtual-key code
      # @param window [Integer, nil] the window with the keyboard focus (nil: the 3D view)
      # @return [Integer] the key's virtual-key code
      # @raise [ArgumentError] for more than one key, for F10, and for Alt going up when
      #   no other key went down since it went down (the keyboard state lets it go; no
      #   message is sent)
      def key_up(key, window: nil)
        vk = check_key(single_key(key))
        window ||= target_view
        alone = vk == VK_MENU && @alt_alone && !held.include?(VK_CONTROL)
        HostSim.set_key_down(vk, false)
        held.delete(vk)
        @alt_alone = false if vk == VK_MENU
        check_alt_alone if alone
        system = system_key?
        HostSim.send_message(window, system ? WM_SYSKEYUP : WM_KEYUP, vk, key_lparam(up: true, alt: system))
        vk
      end

      # Lets every key go that {key_down} left down, without messages (the keyboard state
      # only), as between two tests.
      # @return [void]
      def release_keys
        held.each { |vk| HostSim.set_key_down(vk, false) }
        held.clear
        @alt_alone = false
      end

      # Moves the mouse to a point of a window's client area (by default the 3D view's).
      # @param x [Integer]
      # @param y [Integer]
      # @param window [Integer, nil] the window under the mouse (nil: the 3D view)
      # @return [void]
      def move_mouse(x, y, window: nil)
        HostSim.send_message(window || target_view, WM_MOUSEMOVE, 0, point(x, y))
        nil
      end

      # Moves the mouse to a point of a window's client area (by default the 3D view's)
      # and clicks a button there: the mouse moves, the button goes down and up.
      # @param x [Integer]
      # @param y [Integer]
      # @param button [Symbol] :left or :right
      # @param window [Integer, nil] the window under the mouse (nil: the 3D view)
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      # @raise [ArgumentError] for another button
      def click(x, y, button: :left, window: nil, pump: PUMP)
        down, up, bit =
          case button
          when :left then [WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON]
          when :right then [WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON]
          else raise ArgumentError, "unknown mouse button #{button.inspect} (:left or :right)"
          end
        window ||= target_view
        move_mouse(x, y, window: window)
        HostSim.send_message(window, down, bit, point(x, y))
        HostSim.send_message(window, up, 0, point(x, y))
        HostSim.pump(pump) if pump.positive?
        nil
      end

      # The mouse leaves a window (by default the 3D view): it gets WM_MOUSELEAVE.
      # @param window [Integer, nil] the window the mouse leaves (nil: the 3D view)
      # @return [void]
      def leave(window: nil)
        HostSim.send_message(window || target_view, WM_MOUSELEAVE, 0, 0)
        nil
      end

      # Resizes the main window as a user does by dragging its bottom right corner
      # ({resize_window}).
      # @param width [Integer] the frame's new width, in pixels
      # @param height [Integer] the frame's new height, in pixels
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [Array(Integer, Integer, Integer, Integer)] the frame's rectangle after it
      def resize_main_window(width, height, pump: PUMP)
        resize_window(target_main, width, height, pump: pump)
      end

      # Resizes a top-level window (a dialog, a floating toolbar, the main window) as a
      # user does by dragging its bottom right corner: the window hears the drag begin
      # (WM_ENTERSIZEMOVE), the new rectangle (WM_SIZING), gets its new size and hears
      # the drag end (WM_EXITSIZEMOVE). Its top left corner stays where it is.
      # @param window [Integer]
      # @param width [Integer] the new width, in pixels
      # @param height [Integer] the new height, in pixels
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [Array(Integer, Integer, Integer, Integer)] its rectangle after it
      def resize_window(window, width, height, pump: PUMP)
        left, top, = HostSim.window_rect(window)
        HostSim.send_message(window, WM_ENTERSIZEMOVE, 0, 0)
        HostSim.send_rect_message(window, WM_SIZING, WMSZ_BOTTOMRIGHT, [left, top, left + width, top + height])
        HostSim.move_window(window, left, top, width, height)
        HostSim.send_message(window, WM_EXITSIZEMOVE, 0, 0)
        HostSim.pump(pump) if pump.positive?
        HostSim.window_rect(window)
      end

      # Runs the block with a window (a dialog, say) as the one that has the keyboard
      # focus and the mouse: keys, typing, clicks and the wheel without a `window:` of
      # their own go to it instead of the 3D view. The window gets the focus
      # (SetFocus), which goes back afterwards.
      # @example
      #   dialog = HostSim::Screen.window_with_caption("Focus Settings")
      #   HostSim::Input.within(dialog) { HostSim::Input.press_key("Escape") }
      # @param window [Integer]
      # @yield
      # @return [Object] the block's result
      def within(window)
        raise ArgumentError, "no window #{window.inspect}" unless window.is_a?(Integer) && HostSim.window?(window)
        before = @focus
        @focus = window
        previous = HostSim.focus(window)
        begin
          yield
        ensure
          @focus = before
          HostSim.focus(previous) if previous && HostSim.window?(previous)
        end
      end

      # Types a text into a window (by default the one of {within}, else the 3D view):
      # for each character a key goes down, the window gets the character (WM_CHAR) and
      # the key goes up. Characters of no key of their own come as the character alone.
      # @param text [String]
      # @param window [Integer, nil]
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def type_text(text, window: nil, pump: PUMP)
        window ||= target_view
        text.to_s.each_char do |char|
          vk = char =~ /\A[A-Za-z0-9]\z/ ? char.upcase.ord : (char == " " ? 0x20 : nil)
          shifted = vk && char =~ /[A-Z]/
          key_down(VK_SHIFT, window: window) if shifted
          key_down(vk, window: window) if vk
          char.encode("UTF-16LE").unpack("v*").each { |unit| HostSim.send_message(window, WM_CHAR, unit, key_lparam) }
          key_up(vk, window: window) if vk
          key_up(VK_SHIFT, window: window) if shifted
        end
        HostSim.pump(pump) if pump.positive?
        nil
      end

      # Double-clicks the left button at a point of a window's client area (by default
      # the 3D view's), as Windows sends it: down, up, WM_LBUTTONDBLCLK, up.
      # @param x [Integer]
      # @param y [Integer]
      # @param window [Integer, nil]
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def double_click(x, y, window: nil, pump: PUMP)
        window ||= target_view
        click(x, y, window: window, pump: 0)
        HostSim.send_message(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point(x, y))
        HostSim.send_message(window, WM_LBUTTONUP, 0, point(x, y))
        HostSim.pump(pump) if pump.positive?
        nil
      end

      # Drags with the left button held from one point of a window's client area to
      # another (by default in the 3D view): the mouse moves there, the button goes
      # down, the mouse moves in `steps` moves to the end, the button goes up.
      # @param from [Array(Integer, Integer)]
      # @param to [Array(Integer, Integer)]
      # @param steps [Integer]
      # @param window [Integer, nil]
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def drag(from, to, steps: 4, window: nil, pump: PUMP)
        window ||= target_view
        x0, y0 = from
        x1, y1 = to
        move_mouse(x0, y0, window: window)
        HostSim.send_message(window, WM_LBUTTONDOWN, MK_LBUTTON, point(x0, y0))
        (1..steps).each do |i|
          HostSim.send_message(window, WM_MOUSEMOVE, MK_LBUTTON,
                               point(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps))
        end
        HostSim.send_message(window, WM_LBUTTONUP, 0, point(x1, y1))
        HostSim.pump(pump) if pump.positive?
        nil
      end

      # Turns the mouse wheel over a window (by default the 3D view): WM_MOUSEWHEEL with
      # `notches` steps of 120 (positive: away from the user) at a point of its client
      # area, which the message gives in screen coordinates.
      # @param notches [Integer]
      # @param x [Integer]
      # @param y [Integer]
      # @param window [Integer, nil]
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def scroll(notches, x: 0, y: 0, window: nil, pump: PUMP)
        window ||= target_view
        left, top, = HostSim.window_rect(window)
        HostSim.send_message(window, WM_MOUSEWHEEL, ((notches * WHEEL_DELTA) & 0xFFFF) << 16, point(left + x, top + y))
        HostSim.pump(pump) if pump.positive?
        nil
      end

      # Maximises the main window (its caption's maximise button).
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def maximize_main_window(pump: PUMP)
        show_main(SW_SHOWMAXIMIZED, pump)
      end

      # Minimises the main window (its caption's minimise button).
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def minimize_main_window(pump: PUMP)
        show_main(SW_MINIMIZE, pump)
      end

      # Gives a maximised or minimised main window its normal place again.
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [void]
      def restore_main_window(pump: PUMP)
        show_main(SW_RESTORE, pump)
      end

      # Clicks a scene's tab in the scenes bar: the mouse button goes down and up in the
      # middle of the tab.
      # @param scene [String, Integer] the scene's name, or its tab's index
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @return [Integer] the index of the selected tab afterwards
      # @raise [RuntimeError] when the host has no scenes tabs, or they are hidden (a user
      #   cannot click them)
      # @raise [ArgumentError] for a scene the tabs do not have
      def select_scene(scene, pump: PUMP)
        tabs = HostSim.windows[:scenes_tabs]
        raise "the host has no scenes tabs to click" unless tabs
        raise "the scenes tabs are hidden: a user cannot click them" unless HostSim.visible?(tabs)
        names = HostSim.tab_texts(tabs)
        index = scene.is_a?(Integer) ? scene : names.index(scene)
        unless index && index >= 0 && index < names.size
          raise ArgumentError, "no scene #{scene.inspect} in the scenes bar (it has #{names.inspect})"
        end
        left, top, right, bottom = HostSim.tab_rect(tabs, index)
        x = (left + right) / 2
        y = (top + bottom) / 2
        HostSim.send_message(tabs, WM_LBUTTONDOWN, MK_LBUTTON, point(x, y))
        HostSim.send_message(tabs, WM_LBUTTONUP, 0, point(x, y))
        HostSim.pump(pump) if pump.positive?
        HostSim.send_message(tabs, TCM_GETCURSEL, 0, 0)
      end

      # Picks an item of the main window's menu bar by its path of shown texts, as a user
      # clicks it: the main frame gets the item's command (WM_COMMAND), and a plug-in's
      # item runs its block. The click is recorded ({Screen.clicked_menu_items}).
      # @example
      #   HostSim::Input.click_menu_item("Extensions/Zyl::Vistrel Example/Full Screen")
      #   HostSim::Input.click_menu_item("Edit/Copy")
      # @param path [String] the menu texts from the top level down, without their "&"
      #   markers and shortcut texts, joined by "/"
      # @return [Integer] the item's command id
      # @param pump [Integer] milliseconds of the message loop afterwards
      # @raise [RuntimeError] when the main window shows no menu bar (full screen without
      #   it, for one), or the item's validation proc grays it: a user cannot click it
      # @raise [ArgumentError] for a path the menu bar does not have
      def click_menu_item(path, pump: PUMP)
        main = target_main
        raise "the main window shows no menu bar: a user cannot click #{path}" if HostSim.get_menu(main).nil?
        id = HostSim.menu_item_command(path)
        raise ArgumentError, "the menu bar has no item #{path}" unless id
        raise "#{path} is grayed: a user cannot click it" unless HostSim.menu_item_enabled?(id)
        HostSim.clicked_menu_items << path
        HostSim.send_message(main, WM_COMMAND, id, 0)
        HostSim.pump(pump) if pump.positive?
        id
      end

      private

      def held
        @held ||= []
      end

      # Alt held without Ctrl: Windows sends system key messages.
      def system_key?
        held.include?(VK_MENU) && !held.include?(VK_CONTROL)
      end

      # The command the host's accelerators give a key going down now, or nil.
      def accelerator(vk, window)
        return nil if MODIFIERS.value?(vk)
        main = HostSim.main_window
        return nil unless main && HostSim.get_menu(main) && inside?(window, main)
        command = HostSim.accelerator_command(vk, held - [vk])
        command && HostSim.menu_item_enabled?(command) ? command : nil
      end

      # Whether a window is the main window or a child window inside it.
      def inside?(window, main)
        while window
          return true if window == main
          return false if HostSim.window_style(window, GWL_STYLE) & WS_CHILD == 0
          window = HostSim.parent(window)
        end
        false
      end

      def check_alt_alone
        raise ArgumentError, "Alt pressed and let go alone starts the menu bar's keyboard mode, which the " \
                             "host kit does not simulate (it would wait for keys nobody presses)"
      end

      def single_key(key)
        vk, modifiers = key_code(key)
        raise ArgumentError, "#{key.inspect} is more than one key" unless modifiers.empty?
        vk
      end

      def check_key(vk)
        return vk unless vk == VK_F10
        raise ArgumentError, "F10 starts the menu bar's keyboard mode, which the host kit does not " \
                             "simulate (it would wait for keys nobody presses)"
      end

      def named_key(name, text)
        lower = name.downcase
        return MODIFIERS[lower] if MODIFIERS.key?(lower)
        return KEYS[lower] if KEYS.key?(lower)
        return name.upcase.ord if name =~ /\A[A-Za-z0-9]\z/
        return 0x6F + Regexp.last_match(1).to_i if lower =~ /\Af([1-9]|1[0-9]|2[0-4])\z/
        raise ArgumentError, "unknown key #{name.inspect} in #{text.inspect}"
      end

      def target_view
        (@focus if @focus && HostSim.window?(@focus)) || HostSim.view || raise("the host has no 3D view")
      end

      def target_main
        HostSim.main_window || raise("the host has no main window")
      end

      def show_main(command, pump)
        HostSim.show_window(target_main, command)
        HostSim.pump(pump) if pump.positive?
        nil
      end
    end
  end
end
