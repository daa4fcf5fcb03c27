# The library's Ruby surface as built so far: module => { function => arity }.
module Api
  FUNCTIONS = {
    "Vistrel" => {},
    "Menu" => {
      "is_valid?" => 1, "end" => 0, "get_item_count" => 1, "get_item_id" => 2, "get_sub_menu" => 2,
      "get_item_string_by_pos" => 2, "get_item_string_by_id" => 2,
      "is_item_checked_by_pos?" => 2, "is_item_checked_by_id?" => 2,
      "is_item_grayed_by_pos?" => 2, "is_item_grayed_by_id?" => 2
    },
    "Window" => {},
    "Keyboard" => { "get_key_name" => 1, "key_down?" => 1 },
    "Cursor" => {},
    "Sketchup" => { "add_observer" => 1, "remove_observer" => 1 },
  }.freeze

  SUBMODULES = %i[Menu Window Keyboard Cursor Sketchup].freeze

  def self.module_named(name)
    name == "Vistrel" ? Zyl::Vistrel : Zyl::Vistrel.const_get(name)
  end
end
