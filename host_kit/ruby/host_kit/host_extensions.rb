# What the host gives an extension (a plug-in as authors package it): SketchupExtension
# and Sketchup.register_extension, the Kernel methods file_loaded? and file_loaded, the
# Tools folder with sketchup.rb and extensions.rb on the load path, UI.menu with items
# that are real items of the main frame's menu bar, and the start-up that loads every
# root .rb file of a plug-ins folder. HostSim.start sets it up afresh
# (define_extension_api); a host started again forgets what plug-ins registered.
module HostSim
  # The host's Tools folder (sketchup.rb, extensions.rb), on the load path once the host
  # started.
  TOOLS_FOLDER = File.expand_path("../host_tools", __dir__)
  # The command ids the host gives plug-ins' menu items, counting up.
  FIRST_PLUGIN_COMMAND = 0x6000

  # An extension as the host knows it (the host's SketchupExtension, which
  # HostSim.start defines as a subclass of this): a name, the path of the file that
  # loads it (as `require` takes it: beside a folder on the load path, or absolute), and
  # the texts the host shows for it.
  class Extension
    # @return [String] the name the Extension Manager shows
    attr_accessor :name
    # @return [String, nil] the texts the Extension Manager shows for it
    attr_accessor :description, :version, :creator, :copyright
    # @return [String] the file that loads it, as `require` takes it
    attr_reader :extension_path

    # @param name [String] the extension's name
    # @param path [String] the file that loads it, as `require` takes it
    def initialize(name, path)
      @name = name
      @extension_path = path
      @loaded = false
    end

    # Whether its file was loaded.
    # @return [Boolean]
    def loaded?
      @loaded
    end

    # Requires the extension's file, once.
    # @return [true]
    def load
      return true if @loaded
      require @extension_path
      @loaded = true
    end
  end

  # Sketchup.register_extension, on the host's Sketchup module.
  module ExtensionsApi
    # Registers the extension; with `load_at_start` true it is loaded at once (the host
    # leaves it unloaded when false, until the user enables it).
    # @param extension [SketchupExtension]
    # @param load_at_start [Boolean]
    # @return [true]
    # @raise [TypeError] for anything but a SketchupExtension
    def register_extension(extension, load_at_start = false)
      raise TypeError, "not a SketchupExtension: #{extension.inspect}" unless extension.is_a?(Extension)
      HostSim.extensions << extension unless HostSim.extensions.include?(extension)
      extension.load if load_at_start
      true
    end
  end

  # The host's Kernel methods that plug-ins use to run their set-up once.
  module LoadedFiles
    private

    # Marks a file (any name) as loaded, for file_loaded? to say so.
    # @param name [String]
    # @return [nil]
    def file_loaded(name)
      HostSim.loaded_files << name unless HostSim.loaded_files.include?(name)
      nil
    end

    # Whether file_loaded marked the name since the host started.
    # @param name [String]
    # @return [Boolean]
    def file_loaded?(name)
      HostSim.loaded_files.include?(name)
    end
  end

  # A menu of the host's menu bar, as UI.menu gives it to plug-ins; its items are added
  # to the real menu, and their blocks run when the main frame receives their command.
  class PluginMenu
    # @return [String] its path of shown texts from the menu bar down ("Extensions/Mine")
    attr_reader :path

    # @param handle [Integer] the menu's handle
    # @param path [String] its path of shown texts
    def initialize(handle, path)
      @handle = handle
      @path = path
    end

    # Adds an item whose block runs when the user picks it: a text and a block, or a
    # UI::Command (its menu text, block and validation proc).
    # @param text [String, UI::Command] the item's text, or a command
    # @yield when the item is picked
    # @return [Integer] the item's command id
    # @raise [ArgumentError] without a block or a command
    def add_item(text, &block)
      if text.is_a?(Command)
        command = text
        text = command.menu_text
        block = command.block
      end
      raise ArgumentError, "a menu item needs a block" unless block
      id = HostSim.next_plugin_command(block, "#{@path}/#{HostSim.shown_text(text)}")
      HostSim.append_plugin_item(@handle, text, id)
      HostSim.set_menu_validation(id, command.validation) if command&.validation
      id
    end

    # Sets the proc the host asks, as it shows the menu, whether an item is enabled,
    # grayed or checked (MF_ENABLED, MF_GRAYED, MF_DISABLED, MF_CHECKED, or'ed): the kit
    # asks it as {Input.click_menu_item} opens the menu, and as a shortcut of the item
    # goes down; a grayed or disabled item runs neither way.
    # @param id [Integer] the item's command id (what add_item returned)
    # @yieldreturn [Integer]
    # @return [Integer] the id
    # @raise [ArgumentError] without a block
    def set_validation_proc(id, &block)
      raise ArgumentError, "a validation proc needs a block" unless block
      HostSim.set_menu_validation(id, block)
      id
    end

    # Adds a submenu.
    # @param text [String] its text
    # @return [PluginMenu]
    def add_submenu(text)
      PluginMenu.new(HostSim.append_submenu(@handle, text), "#{@path}/#{HostSim.shown_text(text)}")
    end

    # Adds a separator line.
    # @return [nil]
    def add_separator
      HostSim.append_menu_separator(@handle)
      nil
    end
  end

  # UI.menu, on the host's UI module.
  module UiApi
    # The names UI.menu takes, in a host of any language: the English names of the menu
    # bar's menus, "Plugins" being the older name of "Extensions".
    MENU_NAMES = %w[File Edit View Camera Draw Tools Window Extensions Plugins Help].freeze

    # A top-level menu of the menu bar by its English name ("Extensions"), in a host of
    # any language: a German host gives its "Erweiterungen" for "Extensions".
    #
    # What the host answers for any other name (a translated name, a name of no menu)
    # is not known here: the kit raises {NotFaked} for it, and for a name whose menu the
    # kit's menu bar lacks (a host started with a `menu:` of its own, or with none).
    # @param name [String] the menu's English name
    # @return [PluginMenu]
    # @raise [NotFaked] for a name the kit cannot answer as the host does
    def menu(name)
      english = name == "Plugins" ? "Extensions" : name
      position = MENU_NAMES.include?(name) && HostSim.top_menu_position(english)
      raise NotFaked, "UI.menu(#{name.inspect})" unless position
      PluginMenu.new(HostSim.sub_menu(HostSim.menu_bar, position), HostSim.top_menu_text(position))
    end
  end

  class << self
    # The extensions registered since the host started, in order.
    # @return [Array<SketchupExtension>]
    def extensions
      @extensions ||= []
    end

    # The names file_loaded marked since the host started.
    # @return [Array<String>]
    def loaded_files
      @loaded_files ||= []
    end

    # Loads every root .rb file of a plug-ins folder in name order, with the folder on
    # the load path, as the host does at start.
    # @param folder [String]
    # @return [Array<String>] the files loaded
    def load_plugins(folder)
      folder = File.expand_path(folder)
      $LOAD_PATH.push(folder) unless $LOAD_PATH.include?(folder)
      Dir.glob(File.join(folder, "*.rb")).sort.each { |file| require file }
    end

    # The position on the menu bar of the top-level menu of an English name: its own text
    # in the host's language (the locale's string table), or the English one.
    # @param english [String] "Extensions", "Tools", ...
    # @return [Integer, nil] nil when the menu bar has no such menu
    # @api private
    def top_menu_position(english)
      return nil unless menu_bar
      names = [english, Locales.defaults(config[:locale])[:strings][english]].compact
      menu_items(menu_bar).index { |item| item.is_a?(Array) && names.include?(shown_text(item[0])) }
    end

    # The shown text of a top-level menu.
    # @param position [Integer]
    # @return [String]
    # @api private
    def top_menu_text(position)
      shown_text(menu_items(menu_bar)[position][0])
    end

    # The command id of a menu item of the menu bar by its path of shown texts
    # ("Extensions/Example/Item").
    # @param path [String]
    # @return [Integer, nil] nil when the menu bar has no such item
    def menu_item_command(path)
      items = menu_bar && menu_items(menu_bar)
      path.split("/").each do |text|
        item = (items || []).find { |i| i.is_a?(Array) && shown_text(i[0]) == text }
        return nil unless item
        items = item[1]
      end
      items.is_a?(Integer) ? items : nil
    end

    # A menu text as the menu shows it: without its "&" markers and its shortcut text.
    # @param text [String]
    # @return [String]
    def shown_text(text)
      text.to_s.split("\t", 2).first.gsub(/&(.?)/) { Regexp.last_match(1) }
    end

    # Gives a plug-in's menu item its command id.
    # @param block [Proc] what the item runs
    # @param path [String] the item's path of shown texts
    # @return [Integer] the command id
    # @api private
    def next_plugin_command(block, path = nil)
      id = FIRST_PLUGIN_COMMAND + plugin_commands.size
      plugin_commands[id] = block
      plugin_item_paths[id] = path
      id
    end

    # Called by the main frame for a plug-in's command: runs its block, and records the
    # item as run. An error goes to $stderr, as the host writes it to its Ruby console,
    # and is recorded with the item.
    # @param id [Integer] the command id
    # @return [void]
    # @api private
    def run_plugin_command(id)
      block = plugin_commands[id]
      return unless block
      path = plugin_item_paths[id] || id.to_s
      plugin_items_run << path
      begin
        block.call
      rescue Exception => e
        plugin_item_errors << [path, e]
        $stderr.puts "Error in menu command #{id}: #{e.class}: #{e.message}", source_backtrace(e)
      end
    end

    # An exception's backtrace with the author's paths for an installed plug-in's files.
    # @param error [Exception]
    # @return [Array<String>]
    # @api private
    def source_backtrace(error)
      (error.backtrace || []).map { |line| source_path(line) }
    end

    # The paths of the menu items HostSim::Input.click_menu_item clicked.
    # @return [Array<String>]
    # @api private
    def clicked_menu_items
      @clicked_menu_items ||= []
    end

    # The paths of the plug-ins' menu items whose blocks ran.
    # @return [Array<String>]
    # @api private
    def plugin_items_run
      @plugin_items_run ||= []
    end

    # The errors of the plug-ins' menu items: [path, exception] each.
    # @return [Array<Array(String, Exception)>]
    # @api private
    def plugin_item_errors
      @plugin_item_errors ||= []
    end

    # Gives an item its validation proc.
    # @api private
    def set_menu_validation(id, block)
      menu_validations[id] = block
    end

    # What an item's validation proc answers now (MF_ENABLED without one). An error of
    # the proc goes to $stderr and counts as enabled.
    # @param id [Integer] the item's command id
    # @return [Integer]
    def menu_item_flags(id)
      proc = menu_validations[id]
      return 0 unless proc
      Integer(proc.call)
    rescue Exception => e # rubocop:disable Lint/RescueException
      $stderr.puts "Error in validation proc of menu command #{id}: #{e.class}: #{e.message}", e.backtrace
      0
    end

    # Whether an item can be picked now: its validation proc grays or disables it not.
    # @param id [Integer]
    # @return [Boolean]
    def menu_item_enabled?(id)
      menu_item_flags(id) & 0x3 == 0
    end

    private

    def menu_validations
      @menu_validations ||= {}
    end

    def plugin_commands
      @plugin_commands ||= {}
    end

    def plugin_item_paths
      @plugin_item_paths ||= {}
    end

    def define_extension_api
      @extensions = []
      @loaded_files = []
      @plugin_commands = {}
      @menu_validations = {}
      @plugin_item_paths = {}
      @clicked_menu_items = []
      @plugin_items_run = []
      @plugin_item_errors = []
      ::Object.const_set(:SketchupExtension, Class.new(Extension)) unless defined?(::SketchupExtension)
      ::Sketchup.extend(ExtensionsApi)
      ::Object.const_set(:UI, Module.new) unless defined?(::UI)
      ::UI.extend(UiApi)
      ::UI.extend(UI_NOT_FAKED)
      ::Object.send(:include, LoadedFiles)
      $LOAD_PATH.push(TOOLS_FOLDER) unless $LOAD_PATH.include?(TOOLS_FOLDER)
    end
  end
end
