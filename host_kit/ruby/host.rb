# The simulated host: the Ruby API the library expects of the host, and its windows,
# made with the real window system by the native half (zyl_host_sim.so).
#
# A test process sets up the host it wants with HostSim.start(...) before it requires
# the library; the library loads once per process.
require "win32_constants"
require "zyl_host_sim"
require "host_locales"
require "host_generations"
require "host_ruby_api"
require "host_extensions"
require "host_table"

module HostSim
  include Win32
  MAIN_FRAME_CLASS = Generations::MAIN_FRAME_CLASS
  MAIN_FRAME_CAPTION = "Untitled - SketchUp".freeze
  ENGLISH_MENU = Locales::ENGLISH_MENU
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
    lookup: nil,              # reverse lookup on @strings: :index, :key or :both, or
                              # :plain (a plain Hash, its own Hash#key untouched);
                              # nil: :index up to generation 13, :key after
    lookup_error: nil,        # an Exception that the reverse lookup raises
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
  }.freeze
  # Hosts whose tests bring the main window to the top of the Z order (HWND_TOP: full
  # screen, set_size) and then read its extended style go without the palette. While
  # other processes destroy windows, Wine's Z-order fix-up for owned popups now and then
  # puts the window right under its own topmost palette, which makes it topmost too
  # (2 of 90 parallel runs of the full-screen tests, none of 90 without the palette, none
  # of 30 one at a time); Windows keeps an owner out of its popups' topmost band.

  LOOKUPS = %i[index key both plain].freeze

  extend Builders

  class << self
    attr_reader :config, :main_window, :generation, :window_classes

    # Sets up the host's Ruby API and creates its windows; a host started before in
    # this process is stopped first.
    def start(**options)
      check_options(options)
      stop
      @options = options
      @config = resolve(options)
      @generation = @config[:generation] || version_number(@config[:version])
      @window_classes = Generations.classes(@generation).merge(@config[:classes])
      define_ruby_api
      define_extension_api
      @windows = {}
      build_windows if @config[:main_window]
      @main_window = @windows[:main_window]
      @menu_bar = @main_window && get_menu(@main_window)
      self
    end

    # The menu bar the main frame was created with (nil without one).
    attr_reader :menu_bar

    # The command id of a menu path of the host's menu ("Edit/Copy").
    def command_id(path)
      Locales.menu_paths(@config[:menu]).fetch(path)
    end

    # Changes the Ruby API of the running host (what Sketchup.version, get_shortcuts and
    # the string table give); the windows stay as they are.
    def configure(**options)
      check_options(options)
      @options = @options.merge(options)
      @config = resolve(@options)
      define_ruby_api
    end

    # Destroys the host's windows.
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
    def windows
      Marshal.load(Marshal.dump(@windows || {}))
    end

    def view
      (@windows || {})[:view]
    end

    # A new view window, as the host makes when it replaces its view: a normal child of
    # the main frame, so the frame hears of it through WM_PARENTNOTIFY.
    def create_view(class_name = @window_classes[:view])
      build_view(@main_window, class_name)
    end

    # Docks one more toolbar in a container and fits the container to its toolbars.
    def add_toolbar(container, visible = true)
      toolbar = place_toolbar(container, visible)
      refit_container(container)
      toolbar
    end

    # Gives a container the thickness of its visible toolbars (0 without any), or the
    # one given, and lays the frame out again, as the host does when its toolbars
    # change. The thickness.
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

    # The ids of the menu commands the main frame received, in order.
    def commands(window = @main_window)
      messages(window).select { |m, _, _| m == Win32::WM_COMMAND }.map { |_, w, _| w & 0xFFFF }
    end

    # A configured answer of the Ruby API: an Exception is raised.
    def answer(option)
      value = @config[option]
      raise value if value.is_a?(Exception)
      value
    end

    # A fresh copy of the configured string table with the generation's reverse lookup.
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

    def check_lookup
      error = @config[:lookup_error]
      raise error if error.is_a?(Exception)
    end

    # Raises what the page_errors option gives for a page call.
    def check_page_call(call)
      error = @config[:page_errors][call]
      raise error if error
    end

    private

    def check_options(options)
      unknown = options.keys - DEFAULTS.keys - %i[menu shortcuts strings]
      raise ArgumentError, "unknown host options #{unknown}" unless unknown.empty?
      lookup = options[:lookup]
      raise ArgumentError, "unknown lookup #{lookup.inspect}" unless lookup.nil? || LOOKUPS.include?(lookup)
    end

    def resolve(options)
      config = DEFAULTS.merge(Locales.defaults(options.fetch(:locale, DEFAULTS[:locale]))).merge(options)
      left_out = config[:strings_without]
      if config[:strings].is_a?(Hash) && !left_out.empty?
        config[:strings] = config[:strings].dup.delete_if { |text, _| left_out.include?(text) }
      end
      config[:lookup] ||= Generations.lookup(config[:generation] || version_number(config[:version]))
      config
    end

    def version_number(version)
      version.is_a?(String) ? version.to_i : 0
    end

    def define_ruby_api
      ::Object.const_set(:Sketchup, Module.new) unless defined?(::Sketchup)
      ::Sketchup.extend(SketchupApi)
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
