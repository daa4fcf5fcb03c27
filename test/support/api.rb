# The library's whole Ruby surface: module => { function => arity }.
module Api
  FUNCTIONS = {
    "Vistrel" => { "get_folder_path" => 1 },
    "Menu" => {
      "is_valid?" => 1, "end" => 0, "get_item_count" => 1, "get_item_id" => 2, "get_sub_menu" => 2,
      "get_item_string_by_pos" => 2, "get_item_string_by_id" => 2,
      "is_item_checked_by_pos?" => 2, "is_item_checked_by_id?" => 2,
      "is_item_grayed_by_pos?" => 2, "is_item_grayed_by_id?" => 2
    },
    "Window" => {
      "send_message" => 4, "show" => 2, "get_active" => 0, "set_active" => 1,
      "get_keyboard_focus" => 0, "set_keyboard_focus" => 1, "lock_update" => 1,
      "set_pos" => 7, "get_window" => 2, "get_long" => 2, "set_long" => 3,
      "set_layered_attributes" => 4, "is_visible?" => 1, "set_background_color" => -1,
      "get_size" => 1, "set_size" => -1, "get_origin" => 1, "set_origin" => -1,
    },
    "Keyboard" => { "get_key_name" => 1, "key_down?" => 1 },
    "Cursor" => { "get_pos" => -1 },
    "Sketchup" => {
      "add_observer" => 1, "remove_observer" => 1, "set_window_observer" => 2,
      "unset_window_observer" => 1,
      "get_main_window" => 0, "get_menu_bar" => 0, "get_executable_path" => 0, "get_viewport" => 0,
      "get_viewport_rect" => 0, "get_viewport_origin" => 0, "get_viewport_size" => 0,
      "get_viewport_center" => 0, "find_window_by_caption" => -1,
      "refresh" => 0, "switch_full_screen" => -1, "is_full_screen?" => 0, "set_menu_bar" => 1,
      "is_menu_bar_set?" => 0, "set_viewport_border" => 1, "is_viewport_border_set?" => 0,
      "show_toolbar_container" => -1, "is_toolbar_container_visible?" => 1,
      "is_toolbar_container_hidden?" => 1, "is_toolbar_container_filled?" => 1,
      "is_toolbar_container_empty?" => 1,
      "show_status_bar" => -1, "is_status_bar_visible?" => 0, "show_scenes_bar" => -1,
      "is_scenes_bar_visible?" => 0, "is_scenes_bar_filled?" => 0, "is_scenes_bar_empty?" => 0,
      "activate_scenes_bar_tab" => 1,
      "show_dialogs" => 1, "close_dialogs" => 0, "include_dialog" => 1, "ignore_dialog" => 1,
      "show_trays" => 1, "close_trays" => 0,
      "show_toolbars" => 1, "close_toolbars" => 0, "include_toolbar" => 1, "ignore_toolbar" => 1,
    },
  }.freeze

  SUBMODULES = %i[Menu Window Keyboard Cursor Sketchup].freeze

  def self.module_named(name)
    name == "Vistrel" ? Zyl::Vistrel : Zyl::Vistrel.const_get(name)
  end

  # How the named modules differ from their rows: [] when each answers exactly its
  # functions, each with its arity, also as a private instance method.
  def self.differences(names = FUNCTIONS.keys)
    names.flat_map do |name|
      functions = FUNCTIONS.fetch(name)
      mod = module_named(name)
      found = mod.singleton_methods(false).map(&:to_s).sort
      next ["#{name}: has #{found - functions.keys}, lacks #{functions.keys - found}"] unless found == functions.keys.sort
      functions.flat_map do |function, arity|
        problems = []
        problems << "#{name}.#{function} arity #{mod.method(function).arity}" unless mod.method(function).arity == arity
        problems << "#{name}##{function} not private" unless mod.private_method_defined?(function)
        problems
      end
    end
  end
end
