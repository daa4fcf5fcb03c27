# Reference stub of Zyl::Vistrel::Keyboard (see zyl/vistrel.rb); never loaded in the host.
if Module.nesting.empty?
  raise LoadError, "docs/ holds reference stubs; require \"zyl_vistrel\" for the library"
end

module Zyl
  module Vistrel
    # Key names and key state.
    #
    # Each Windows virtual-key code the library knows has one short lower-case name:
    # "a" to "z", "0" to "9", "f1" to "f24", "numpad0" to "numpad9", "space", "return",
    # "escape", "tab", "backspace", "left", "up", "right", "down", "pageup",
    # "pagedown", "home", "end", "insert", "delete", "shift", "control", "menu" (Alt),
    # "lshift", "rcontrol", "lmenu", "semicolon", "equals", "comma", "minus",
    # "period", "slash", "grave", "leftbracket", "backslash", "rightbracket",
    # "quote", and so on. The key events of the observers carry these names (see
    # {ExampleObserver#swp_on_key_down}).
    #
    # Names given to {key_down?} may also be aliases: "ctrl", "alt", "option", "esc",
    # "enter", "back", "spacebar", "prior", "next", "printscreen", the arrows
    # "leftarrow" and the characters U+2190 to U+2193, "keypad0" to "keypad9",
    # "keypad*", "numpad+", the shifted characters of the digit keys ("!", "@", "#",
    # ...) and the characters of the punctuation keys (";", ":", "+", "=", ",", "<",
    # "-", "_", ".", ">", "/", "?", "~", "[", "{", "|", "]", "}", "'", the backslash,
    # ...).
    #
    # @example
    #   Zyl::Vistrel::Keyboard.get_key_name(0x41)  # => "a"
    #   Zyl::Vistrel::Keyboard.key_down?("Ctrl")   # => true while Ctrl is held
    module Keyboard
      module_function

      # The name of a virtual-key code.
      #
      # @param vk [Integer] the virtual-key code (a Float is truncated).
      # @return [String, nil] the key's name (UTF-8), or `nil` when the code has none
      #   (codes such as 0, 7 and everything outside 0 to 255). Of codes with several
      #   names the last one counts: 0x15 is "hangul", 0x19 "hanji".
      # @raise [TypeError] when `vk` is not numeric.
      # @example
      #   Zyl::Vistrel::Keyboard.get_key_name(13)   # => "return"
      #   Zyl::Vistrel::Keyboard.get_key_name(256)  # => nil
      def get_key_name(vk)
      end

      # Whether a key is down.
      #
      # Windows reports the key state as of the message the host's user-interface
      # thread last took from its queue (`GetKeyState`), not the physical state at the
      # moment of the call; inside an observer's key event that is the state that
      # goes with the event. The toggle state (Caps Lock on or off) is not read.
      #
      # @param key [Integer, Float, String] a virtual-key code (a Float is truncated),
      #   or a key name or alias. Only the letters A to Z are lower-cased, so "Ctrl",
      #   "CTRL" and "ctrl" all name the Ctrl key; a name that matches nothing (also
      #   "" and a name with a space around it) tests code 0 and gives `false`.
      # @return [Boolean] `true` while the key is down.
      # @raise [TypeError] for `nil`, `true`, `false`, a Symbol or any other value that
      #   is neither numeric nor a String (nor has `to_str`).
      # @example
      #   Zyl::Vistrel::Keyboard.key_down?("shift")
      #   Zyl::Vistrel::Keyboard.key_down?(0x10)     # the same key
      def key_down?(key)
      end
    end
  end
end
