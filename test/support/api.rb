# The library's Ruby surface as built so far: module => { function => arity }.
module Api
  FUNCTIONS = {
    "Vistrel" => {},
    "Menu" => {},
    "Window" => {
      "send_message" => 4, "show" => 2, "get_active" => 0, "set_active" => 1,
      "get_keyboard_focus" => 0, "set_keyboard_focus" => 1, "lock_update" => 1,
      "set_pos" => 7, "get_window" => 2, "get_long" => 2, "set_long" => 3,
      "set_layered_attributes" => 4, "is_visible?" => 1, "set_background_color" => -1,
      "get_size" => 1, "set_size" => -1, "get_origin" => 1, "set_origin" => -1,
    },
    "Keyboard" => { "get_key_name" => 1, "key_down?" => 1 },
    "Cursor" => {},
    "Sketchup" => {},
  }.freeze

  SUBMODULES = %i[Menu Window Keyboard Cursor Sketchup].freeze

  def self.module_named(name)
    name == "Vistrel" ? Zyl::Vistrel : Zyl::Vistrel.const_get(name)
  end
end
