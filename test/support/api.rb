# The library's Ruby surface as built so far: module => { function => arity }.
module Api
  FUNCTIONS = {
    "Vistrel" => {},
    "Menu" => {},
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
