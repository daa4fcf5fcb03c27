# The simulated host: the Ruby API the library expects of the host, and its windows,
# made with the real window system by the native half (zyl_host_sim.so).
#
# A test process sets up the host it wants with HostSim.start(...) before it requires
# the library; the library loads once per process.
require "host_kit/win32_constants"
require "zyl_host_sim"
require "host_kit/host_locales"
require "host_kit/host_generations"
require "host_kit/host_ruby_api"
require "host_kit/host_extensions"
require "host_kit/host_ui_api"
require "host_kit/host_table"
require "host_kit/host_not_faked"
require "host_kit/host_install"
require "host_kit/host_accelerators"
require "host_kit/host_input"
require "host_kit/host_screen"

# The simulated host: a host of any generation with its windows made by the real window
# system (under Wine or Windows) and its Ruby API faked, for testing a plug-in without
# the modeller.
#
# A test starts the host it wants ({HostSim.start}), installs the plug-in
# ({HostSim.install_plugin}), acts as a user ({HostSim::Input}) and reads back what a
# user would see ({HostSim::Screen}). The library, which the plug-in loads, finds the
# host's windows when it loads: start the host first. The native half (zyl_host_sim.so)
# adds the window system's calls (HostSim.send_message, HostSim.window_rect,
# HostSim.visible?, HostSim.pump, ...); the kit's README lists them.
#
# @example
#   require "host_kit_test"
#
#   HostSim.start(version: "17.3.116", pages: %w[Front Top], containers: [2, 0, 1, 0])
#   HostSim.install_plugin
#
#   class MyPluginTest < Minitest::Test
#     def test_the_menu_item_hides_the_status_bar
#       HostSim::Input.click_menu_item("Extensions/My Plug-in/Hide Status Bar")
#       refute HostSim::Screen.status_bar?
#     end
#   end
module HostSim
  include Win32
  # The main frame's window class (MFC's generated name).
  MAIN_FRAME_CLASS = Generations::MAIN_FRAME_CLASS
  # The main frame's caption.
  MAIN_FRAME_CAPTION = "Untitled - SketchUp".freeze
  # The menu bars of the two languages, as HostSim.build_menu takes them.
  ENGLISH_MENU = Locales::ENGLISH_MENU
  # @see ENGLISH_MENU
  GERMAN_MENU = Locales::GERMAN_MENU

  # Every option of start and configure. :menu, :shortcuts and :strings default to the
  # locale's (see host_locales.rb); an explicit value wins.
  DEFAULTS = {
    version: "17.3.116",      # what Sketchup.version returns; an Exception is raised
    generation: nil,          # the host generation of the windows and the string lookup;
                              # nil: the version's integer part (0 when it has none)
    main_window: true,        # false: no windows at all
    locale: :english,         # :english or :german
    # menu:                   the main frame's menu bar description (nil: no menu)
    # shortcuts:              what Sketchup.get_shortcuts returns; an Exception is raised
    # strings:                LanguageHandler#@strings, English text => translation; an
    #                         Exception is raised by LanguageHandler.new
    strings_without: [],      # English texts left out of the locale's strings
    lookup: nil,              # the shape of @strings: :plain (a plain Hash, as the
                              # host's), or a Hash extended with a reverse lookup of the
                              # kit's: :index, :key or :both; nil: :index up to
                              # generation 13 (see Generations.lookup), :plain after
    lookup_error: nil,        # an Exception that the reverse lookup raises (with
                              # lookup: :index, :key or :both; a plain Hash raises none)
    pages: [],                # the active model's scene page names, one tab each
    page_errors: {},          # page calls that raise: {active_model:, pages:, :[] => Exception}
    without: [],              # host constants left undefined: :color, :language_handler
    containers: [2, 0, 1, 0], # toolbar containers in child order (top, bottom, left,
                              # right, then again), each a toolbar count or
                              # {toolbars: count or [visible, ...], visible: bool,
                              # thickness: pixels (nil: its toolbars'), controls: bool
                              # (each toolbar holds a control reaching past it)}
    status_bar_first: true,   # below 13: the status bar precedes the scenes bar
    status_bar_visible: true,
    scenes_bar_visible: nil,  # nil: visible when there are pages
    scenes_tabs: true,        # 13 on: the scenes bar holds a tab control
    palette: true,            # an owned, topmost palette window (see below)
    view_border: true,        # the view starts with WS_EX_CLIENTEDGE
    classes: {},              # window class overrides by role (Generations.classes)
    dialogs: [],              # the host's dialogs at start: each a caption, or {caption:,
                              # visible:, class_name:} (HostSim.create_dialog)
    trays: [],                # trays at start: each {dock: :right} (docked) or
                              # {floating: true}, with visible: and content: :tabs/:dialog
    floating_toolbars: 0,     # floating toolbars at start: a count, or [visible, ...];
                              # captions "Toolbar 1", "Toolbar 2", ...
    defaults: {},             # what Sketchup.read_default finds at start:
                              # {section => {key => value}}
  }.freeze
  # Hosts whose tests bring the main window to the top of the Z order (HWND_TOP: full
  # screen, set_size) and then read its extended style go without the palette. While
  # other processes destroy windows, Wine's Z-order fix-up for owned popups now and then
  # puts the window right under its own topmost palette, which makes it topmost too
  # (2 of 90 parallel runs of the full-screen tests, none of 90 without the palette, none
  # of 30 one at a time); Windows keeps an owner out of its popups' topmost band.

  # The reverse lookups of the string table.
  LOOKUPS = %i[index key both plain].freeze

  extend Builders

  class << self
    # @return [Hash] the options the host runs with: {DEFAULTS}, the locale's, and those
    #   given to start and configure
    attr_reader :config
    # @return [Integer, nil] the main window's handle (nil: a host without windows)
    attr_reader :main_window
    # @return [Integer] the host generation of the windows and the string lookup
    attr_reader :generation
    # @return [Hash{Symbol => String}] the window class of each role
    attr_reader :window_classes

    # Starts a host: sets up the host's Ruby API (Sketchup, UI, SketchupExtension,
    # LanguageHandler, ...) and creates its windows, a host started before in this
    # process being stopped first. Start the host before the library loads (a plug-in
    # loads it): it finds the host's windows as it loads, once per process.
    #
    # The options and their defaults are {DEFAULTS}'; those a plug-in's test uses most:
    # - `version:` the host's version as Sketchup.version gives it ("17.3.116"); its
    #   integer part is the generation whose windows the host has (below 13: control
    #   bars and a plain status bar; 13 on: dock panes and a ribbon status bar; 16 on:
    #   the host's dialogs are no group of their own)
    # - `locale:` :english or :german, the menu bar, the shortcut list and the string
    #   table in that language
    # - `menu:` the menu bar (nil: none), `shortcuts:` the shortcut list
    #   (Sketchup.get_shortcuts; see also {add_shortcut})
    # - `pages:` the model's scenes, one tab each on the scenes bar
    # - `containers:` the toolbar containers (top, bottom, left, right, then again),
    #   each a toolbar count or a Hash of `toolbars:`, `visible:`, `thickness:`,
    #   `controls:`
    # - `status_bar_visible:`, `scenes_bar_visible:`, `view_border:`, `palette:`
    # - `dialogs:`, `trays:`, `floating_toolbars:` the host's loose windows at start
    # The monitors are the window system's ({HostSim.monitors}): one under
    # script/test-plugin, two side by side for a test file with the line
    # "# zv-runner: two-monitors".
    # @example
    #   HostSim.start(version: "12.0.3", locale: :german, pages: %w[Vorne Oben],
    #                 containers: [2, 0, { toolbars: 1, visible: false }, 1],
    #                 dialogs: ["Entity Info"], trays: [{ dock: :right }])
    # @param options [Hash] see {DEFAULTS}
    # @return [HostSim]
    # @raise [ArgumentError] for an option it does not know, or a shape it cannot make
    def start(**options)
      check_options(options)
      stop
      @options = options
      @config = resolve(options)
      @generation = @config[:generation] || version_number(@config[:version])
      @window_classes = Generations.classes(@generation).merge(@config[:classes])
      define_ruby_api
      define_extension_api
      define_ui_api
      @model = nil
      @windows = {}
      build_windows if @config[:main_window]
      @main_window = @windows[:main_window]
      @menu_bar = @main_window && get_menu(@main_window)
      build_loose_windows if @main_window
      self
    end

    # @return [Integer, nil] the menu bar the main frame was created with (nil without
    #   one), whether the frame shows it now or not
    attr_reader :menu_bar

    # The command id of a menu path of the host's menu ("Edit/Copy").
    # @param path [String]
    # @return [Integer]
    # @raise [KeyError] for a path the host's menu does not have
    def command_id(path)
      Locales.menu_paths(@config[:menu]).fetch(path)
    end

    # Changes the Ruby API of the running host (what Sketchup.version, get_shortcuts and
    # the string table give); the windows stay as they are.
    # @param options [Hash] as {start} takes them
    # @return [void]
    def configure(**options)
      check_options(options)
      @options = @options.merge(options)
      @config = resolve(@options)
      @model = nil if options.key?(:pages) # a model of the new pages
      define_ruby_api
    end

    # Gives a menu item a keyboard shortcut, as the user does in Window > Preferences >
    # Shortcuts: the shortcut list (Sketchup.get_shortcuts) gets the line "KEYS\tPATH".
    # The library reads that list as it loads: add shortcuts before the plug-in loads it.
    # @example
    #   HostSim.add_shortcut("F11", "Extensions/Zyl::Vistrel Example/Full Screen")
    # @param keys [String] the key text ("F11", "Ctrl+Shift+P")
    # @param path [String] the menu item's path of shown texts
    # @return [Array<String>] the shortcut list now
    def add_shortcut(keys, path)
      configure(shortcuts: Array(answer(:shortcuts)) + ["#{keys}\t#{path}"])
      @config[:shortcuts]
    end

    # Destroys the host's windows.
    # @return [void]
    def stop
      return unless @windows
      [@windows[:palette], @windows[:main_window]].compact.each { |w| destroy_window(w) }
      @windows = {}
      @main_window = nil
    end

    # The host's windows by role: :main_window, :view (the newest), :views (all, in
    # order of creation), :containers (in child order), :toolbars (one Array per
    # container), :status_bar, :scenes_bar, :scenes_tabs, :palette. Roles the host has
    # no window for are absent.
    # @return [Hash{Symbol => Integer, Array}] a copy
    def windows
      Marshal.load(Marshal.dump(@windows || {}))
    end

    # The 3D view's window (the newest view).
    # @return [Integer, nil]
    def view
      (@windows || {})[:view]
    end

    # A new view window, as the host makes when it replaces its view: a normal child of
    # the main frame, so the frame hears of it through WM_PARENTNOTIFY.
    # @param class_name [String]
    # @return [Integer] the new view
    def create_view(class_name = @window_classes[:view])
      build_view(@main_window, class_name)
    end

    # Docks one more toolbar in a container and fits the container to its toolbars.
    # @param container [Integer] a container of windows[:containers]
    # @param visible [Boolean]
    # @return [Integer] the toolbar
    def add_toolbar(container, visible = true)
      toolbar = place_toolbar(container, visible)
      refit_container(container)
      toolbar
    end

    # Gives a container the thickness of its visible toolbars (0 without any), or the
    # one given, and lays the frame out again, as the host does when its toolbars
    # change.
    # @param container [Integer]
    # @param thickness [Integer, nil]
    # @return [Integer] the thickness
    def refit_container(container, thickness = nil)
      slot = @windows[:containers].index(container)
      filled = @windows[:toolbars][slot].any? { |t| window_style(t, Win32::GWL_STYLE) & Builders::WS_VISIBLE != 0 }
      thickness ||= filled ? Builders::TOOLBAR_THICKNESS : 0
      left, top, right, bottom = window_rect(container)
      if horizontal?(slot)
        move_window(container, 0, 0, right - left, thickness)
      else
        move_window(container, 0, 0, thickness, bottom - top)
      end
      lay_out(@main_window)
      thickness
    end

    # The ids of the menu commands a window (the main frame) received since its
    # messages were cleared, in order ({Screen.commands} gives their menu paths).
    # @param window [Integer]
    # @return [Array<Integer>]
    def commands(window = @main_window)
      messages(window).select { |m, _, _| m == Win32::WM_COMMAND }.map { |_, w, _| w & 0xFFFF }
    end

    # A configured answer of the Ruby API: an Exception is raised.
    # @param option [Symbol]
    # @return [Object]
    # @api private
    def answer(option)
      value = @config[option]
      raise value if value.is_a?(Exception)
      value
    end

    # A fresh copy of the configured string table with the generation's reverse lookup.
    # @return [Hash, Object]
    # @api private
    def string_table
      strings = answer(:strings)
      return strings unless strings.is_a?(Hash)
      lookup = @config[:lookup]
      return strings if lookup == :plain # the one Hash the handler keeps, as the host's does
      table = strings.dup
      table.extend(IndexLookup) if %i[index both].include?(lookup)
      table.extend(KeyLookup) if %i[key both].include?(lookup)
      table.singleton_class.send(:undef_method, :key) if lookup == :index
      # Up to Ruby 2.7 every Hash still has an index of its own (gone in 3.0).
      table.singleton_class.send(:undef_method, :index) if lookup == :key && table.respond_to?(:index)
      table
    end

    # The active model of this host start (Sketchup.active_model).
    # @return [Model]
    # @api private
    def model
      @model ||= Model.new(@config[:pages])
    end

    # Raises the configured lookup error.
    # @return [void]
    # @api private
    def check_lookup
      error = @config[:lookup_error]
      raise error if error.is_a?(Exception)
    end

    # Raises what the page_errors option gives for a page call.
    # @param call [Symbol]
    # @return [void]
    # @api private
    def check_page_call(call)
      error = @config[:page_errors][call]
      raise error if error
    end

    private

    # The loose windows the start options ask for.
    def build_loose_windows
      dialogs = @config[:dialogs]
      trays = @config[:trays]
      floating = @config[:floating_toolbars]
      floating = Array.new(floating, true) if floating.is_a?(Integer)
      return if dialogs.empty? && trays.empty? && floating.empty?
      require "host_kit/host_loose_windows"
      dialogs.each do |dialog|
        dialog = { caption: dialog } if dialog.is_a?(String)
        create_dialog(dialog.fetch(:caption), **dialog.reject { |k, _| k == :caption })
      end
      trays.each do |tray|
        tray = tray.dup
        if tray.delete(:floating) then create_floating_tray(**tray)
        else create_docked_tray(**tray)
        end
      end
      floating.each.with_index(1) { |visible, n| create_floating_toolbar(visible: visible, caption: "Toolbar #{n}") }
      lay_out(@main_window)
    end

    def check_options(options)
      unknown = options.keys - DEFAULTS.keys - %i[menu shortcuts strings]
      raise ArgumentError, "unknown host options #{unknown}" unless unknown.empty?
      lookup = options[:lookup]
      raise ArgumentError, "unknown lookup #{lookup.inspect}" unless lookup.nil? || LOOKUPS.include?(lookup)
    end

    # A lookup error needs a lookup of the kit's to raise it: the host's plain Hash has none.
    def check_lookup_error(config)
      return unless config[:lookup_error] && config[:lookup] == :plain
      raise ArgumentError, "lookup_error: needs lookup: :index, :key or :both (a plain Hash raises nothing)"
    end

    def resolve(options)
      config = DEFAULTS.merge(Locales.defaults(options.fetch(:locale, DEFAULTS[:locale]))).merge(options)
      left_out = config[:strings_without]
      if config[:strings].is_a?(Hash) && !left_out.empty?
        config[:strings] = config[:strings].dup.delete_if { |text, _| left_out.include?(text) }
      end
      config[:lookup] ||= Generations.lookup(config[:generation] || version_number(config[:version]))
      check_lookup_error(config)
      config
    end

    def version_number(version)
      version.is_a?(String) ? version.to_i : 0
    end

    def define_ruby_api
      ::Object.const_set(:Sketchup, Module.new) unless defined?(::Sketchup)
      ::Sketchup.extend(SketchupApi)
      ::Sketchup.extend(SKETCHUP_NOT_FAKED)
      if @config[:without].include?(:color)
        ::Sketchup.send(:remove_const, :Color) if ::Sketchup.const_defined?(:Color, false)
      else
        ::Sketchup.const_set(:Color, Class.new(Color)) unless ::Sketchup.const_defined?(:Color, false)
      end
      if @config[:without].include?(:language_handler)
        ::Object.send(:remove_const, :LanguageHandler) if defined?(::LanguageHandler)
      else
        ::Object.const_set(:LanguageHandler, Class.new(LanguageHandler)) unless defined?(::LanguageHandler)
      end
    end
  end
end
