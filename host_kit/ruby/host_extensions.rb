# What the host gives an extension (a plug-in as authors package it): SketchupExtension
# and Sketchup.register_extension, the Kernel methods file_loaded? and file_loaded, the
# Tools folder with sketchup.rb and extensions.rb on the load path, UI.menu with items
# that are real items of the main frame's menu bar, and the start-up that loads every
# root .rb file of a plug-ins folder. HostSim.start sets it up afresh
# (define_extension_api); a host started again forgets what plug-ins registered.
module HostSim
  TOOLS_FOLDER = File.join(__dir__, "host_tools")
  # The command ids the host gives plug-ins' menu items, counting up.
  FIRST_PLUGIN_COMMAND = 0x6000

  # An extension as the host knows it: a name, the path of the file that loads it (as
  # `require` takes it: beside a folder on the load path, or absolute), and the texts
  # the host shows for it.
  class Extension
    attr_accessor :name, :description, :version, :creator, :copyright
    attr_reader :extension_path

    def initialize(name, path)
      @name = name
      @extension_path = path
      @loaded = false
    end

    def loaded?
      @loaded
    end

    # Requires the extension's file, once.
    def load
      return true if @loaded
      require @extension_path
      @loaded = true
    end
  end

  module ExtensionsApi
    # Registers the extension; with `load_at_start` true it is loaded at once (the host
    # leaves it unloaded when false, until the user enables it). True.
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

    def file_loaded(name)
      HostSim.loaded_files << name unless HostSim.loaded_files.include?(name)
      nil
    end

    def file_loaded?(name)
      HostSim.loaded_files.include?(name)
    end
  end

  # A menu of the host's menu bar, as UI.menu gives it to plug-ins; its items are added
  # to the real menu, and their blocks run when the main frame receives their command.
  class PluginMenu
    def initialize(handle)
      @handle = handle
    end

    def add_item(text, &block)
      raise ArgumentError, "a menu item needs a block" unless block
      id = HostSim.next_plugin_command(block)
      HostSim.append_plugin_item(@handle, text, id)
      id
    end

    def add_submenu(text)
      PluginMenu.new(HostSim.append_submenu(@handle, text))
    end

    def add_separator
      HostSim.append_menu_separator(@handle)
      nil
    end
  end

  module UiApi
    # The top-level menu of the menu bar with this text ("Extensions"), or nil.
    def menu(name)
      bar = HostSim.menu_bar
      position = bar && HostSim.menu_items(bar).index { |item| item.is_a?(Array) && HostSim.shown_text(item[0]) == name }
      position && PluginMenu.new(HostSim.sub_menu(bar, position))
    end
  end

  class << self
    def extensions
      @extensions ||= []
    end

    def loaded_files
      @loaded_files ||= []
    end

    # Loads every root .rb file of a plug-ins folder in name order, with the folder on
    # the load path, as the host does at start. The files loaded.
    def load_plugins(folder)
      folder = File.expand_path(folder)
      $LOAD_PATH.push(folder) unless $LOAD_PATH.include?(folder)
      Dir.glob(File.join(folder, "*.rb")).sort.each { |file| require file }
    end

    # The command id of a menu item of the menu bar by its path of shown texts
    # ("Extensions/Example/Item"), or nil.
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
    def shown_text(text)
      text.to_s.split("\t", 2).first.gsub(/&(.?)/) { Regexp.last_match(1) }
    end

    def next_plugin_command(block)
      id = FIRST_PLUGIN_COMMAND + plugin_commands.size
      plugin_commands[id] = block
      id
    end

    # Called by the main frame for a plug-in's command: runs its block. An error goes to
    # $stderr, as the host writes it to its Ruby console.
    def run_plugin_command(id)
      block = plugin_commands[id]
      block&.call
    rescue Exception => e
      $stderr.puts "Error in menu command #{id}: #{e.class}: #{e.message}", e.backtrace
    end

    private

    def plugin_commands
      @plugin_commands ||= {}
    end

    def define_extension_api
      @extensions = []
      @loaded_files = []
      @plugin_commands = {}
      ::Object.const_set(:SketchupExtension, Class.new(Extension)) unless defined?(::SketchupExtension)
      ::Sketchup.extend(ExtensionsApi)
      ::Object.const_set(:UI, Module.new) unless defined?(::UI)
      ::UI.extend(UiApi)
      ::Object.send(:include, LoadedFiles)
      $LOAD_PATH.push(TOOLS_FOLDER) unless $LOAD_PATH.include?(TOOLS_FOLDER)
    end
  end
end
