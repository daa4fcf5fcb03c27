# The simulated host: the Ruby API the library expects of the host, and its windows,
# made with the real window system by the native half (zyl_host_sim.so).
#
# A test process sets up the host it wants with HostSim.start(...) before it requires
# the library; the library loads once per process.
require "zyl_host_sim"

module HostSim
  # A main frame class as MFC names it: "Afx:" instance, ":b:" class style, cursor,
  # brush and icon.
  MAIN_FRAME_CLASS = "Afx:0000000140000000:b:0000000000010003:0000000000000006:00000000001A0A47".freeze
  MAIN_FRAME_CAPTION = "Untitled - SketchUp".freeze

  # A small realistic menu bar: mnemonics, TAB-separated shortcut texts, submenus and
  # separators.
  ENGLISH_MENU = [
    ["&File", [["&New\tCtrl+N", 57600], ["&Open...\tCtrl+O", 57601], ["&Save\tCtrl+S", 57603],
               :separator, ["E&xit", 57665]]],
    ["&Edit", [["&Undo\tAlt+Backspace", 57643], :separator, ["Cu&t\tShift+Delete", 57635],
               ["&Copy\tCtrl+C", 57634], ["&Paste\tCtrl+V", 57637],
               ["&Delete\tDelete", 21021]]],
    ["&View", [["&Toolbars...", 21460], ["&Hidden Geometry", 21154, { checked: true }],
               ["&Animation", [["&Add Scene", 21162], ["&Play", 21163, { grayed: true }]]]]],
  ].freeze

  DEFAULTS = {
    version: "17.3.116",      # what Sketchup.version returns; an Exception is raised
    main_window: true,        # whether the process has a host main frame
    menu: ENGLISH_MENU,       # the main frame's menu bar (nil: none)
    shortcuts: [],            # what Sketchup.get_shortcuts returns
    strings: {},              # LanguageHandler#@strings: English text => translation
    pages: [],                # the active model's scene page names
    without: [],              # host constants left undefined: :color, :language_handler
  }.freeze

  class << self
    attr_reader :config, :main_window

    def start(**options)
      unknown = options.keys - DEFAULTS.keys
      raise ArgumentError, "unknown host options #{unknown}" unless unknown.empty?
      @config = DEFAULTS.merge(options)
      define_ruby_api
      @main_window = nil
      if @config[:main_window]
        menu = @config[:menu] && build_menu(@config[:menu])
        @main_window = create_main_frame(MAIN_FRAME_CLASS, MAIN_FRAME_CAPTION, menu)
      end
      self
    end

    # Changes a setting of the running host (for example what Sketchup.version gives).
    def configure(**options)
      @config = @config.merge(options)
      define_ruby_api
    end

    # The ids of the menu commands the main frame received, in order.
    def commands(window = @main_window)
      messages(window).select { |m, _, _| m == WM_COMMAND }.map { |_, w, _| w & 0xFFFF }
    end

    private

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

  WM_COMMAND = 0x0111

  module SketchupApi
    def version
      v = HostSim.config[:version]
      raise v if v.is_a?(Exception)
      v
    end

    def get_shortcuts
      v = HostSim.config[:shortcuts]
      raise v if v.is_a?(Exception)
      v
    end

    def active_model
      Model.new(HostSim.config[:pages])
    end
  end

  Page = Struct.new(:name)

  class Model
    attr_reader :pages

    def initialize(page_names)
      @pages = Pages.new(page_names.map { |n| Page.new(n) })
    end
  end

  class Pages
    include Enumerable

    def initialize(pages)
      @pages = pages
    end

    def [](index)
      index.is_a?(Integer) ? @pages[index] : @pages.find { |p| p.name == index }
    end

    def each(&block)
      @pages.each(&block)
    end

    def size
      @pages.size
    end
  end

  # The host's string table: @strings maps English texts to the host's language.
  class LanguageHandler
    def initialize(file_name)
      @file_name = file_name
      strings = HostSim.config[:strings]
      raise strings if strings.is_a?(Exception)
      @strings = strings
    end

    def [](text)
      @strings.fetch(text, text)
    end
  end

  # The host's colour: a name, [r, g, b(, a)], an Integer read as 0xBBGGRR, another
  # Color, or (r, g, b[, a]).
  class Color
    NAMES = {
      "black" => [0, 0, 0], "white" => [255, 255, 255], "red" => [255, 0, 0],
      "lime" => [0, 255, 0], "green" => [0, 128, 0], "blue" => [0, 0, 255],
      "yellow" => [255, 255, 0], "cyan" => [0, 255, 255], "magenta" => [255, 0, 255],
      "gray" => [128, 128, 128], "orange" => [255, 165, 0], "purple" => [128, 0, 128],
      "navy" => [0, 0, 128], "teal" => [0, 128, 128], "olive" => [128, 128, 0],
      "maroon" => [128, 0, 0], "silver" => [192, 192, 192], "pink" => [255, 192, 203],
      "brown" => [165, 42, 42], "gold" => [255, 215, 0], "indigo" => [75, 0, 130],
      "darkgray" => [169, 169, 169], "lightgray" => [211, 211, 211],
    }.freeze

    attr_reader :red, :green, :blue, :alpha

    def initialize(*args)
      r, g, b, a =
        case args.size
        when 0 then [0, 0, 0, 255]
        when 1 then from_one(args[0])
        when 3, 4 then args
        else raise ArgumentError, "wrong number of arguments (#{args.size} for 0..4)"
        end
      @red, @green, @blue = [r, g, b].map { |c| channel(c) }
      @alpha = channel(a || 255)
    end

    def to_a
      [red, green, blue, alpha]
    end

    def ==(other)
      other.is_a?(Color) && other.to_a == to_a
    end

    private

    def from_one(value)
      case value
      when Color then value.to_a
      when String
        NAMES.fetch(value.downcase.delete(" ")) { raise ArgumentError, "unknown color name #{value}" }
      when Array
        raise ArgumentError, "expected 3 or 4 values" unless [3, 4].include?(value.size)
        value
      when Integer then [value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF]
      else raise TypeError, "cannot make a Color of #{value.class}"
      end
    end

    def channel(c)
      Integer(c).clamp(0, 255)
    end
  end
end
