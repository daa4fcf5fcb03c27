# The host's Ruby API as the library uses it: Sketchup.version, get_shortcuts and
# active_model.pages, Sketchup::Color, and LanguageHandler with its @strings table.
# Every value comes from HostSim.config, read at each call.
module HostSim
  # The host's Sketchup module functions the kit fakes (HostSim.start extends ::Sketchup
  # with it).
  module SketchupApi
    # The host's version, the start option `version:`.
    # @return [String]
    def version
      HostSim.answer(:version)
    end

    # The shortcut list: "KEYS\tMENU PATH" each (the start option `shortcuts:`,
    # HostSim.add_shortcut).
    # @return [Array<String>]
    def get_shortcuts
      HostSim.answer(:shortcuts)
    end

    # The active model, with the pages of the start option `pages:`: the same object
    # from the host's start on.
    # @return [Model]
    def active_model
      HostSim.check_page_call(:active_model)
      HostSim.model
    end
  end

  # A scene page (Sketchup::Page): its name.
  Page = Struct.new(:name)

  # The active model (Sketchup::Model): its pages, its observers and its view. The kit
  # has no geometry: no model event ever comes to the observers.
  class Model
    # @return [Array<Object>] the observers added, in order
    attr_reader :observers

    # @param page_names [Array<String>]
    def initialize(page_names)
      @pages = Pages.new(page_names.map { |n| Page.new(n) })
      @observers = []
      @view = View.new
    end

    # The model's scene pages.
    # @return [Pages]
    def pages
      HostSim.check_page_call(:pages)
      @pages
    end

    # Adds an observer (once).
    # @param observer [Object]
    # @return [Boolean] true when it was added, false when it was there already
    def add_observer(observer)
      return false if @observers.include?(observer)
      @observers << observer
      true
    end

    # Removes an observer.
    # @param observer [Object]
    # @return [Boolean] whether it was there
    def remove_observer(observer)
      !@observers.delete(observer).nil?
    end

    # The model's view (the 3D view), the same object each time.
    # @return [View]
    def active_view
      @view
    end
  end

  # The 3D view (Sketchup::View): its size is the view window's drawing area now.
  class View
    # @return [Integer] how often a plug-in asked it to draw again (invalidate, refresh)
    attr_reader :redraws

    def initialize
      @redraws = 0
    end

    # @return [Integer] the width of the view window's drawing area, in pixels
    def vpwidth
      (HostSim::Screen.view_size || [0, 0])[0]
    end

    # @return [Integer] the height of the view window's drawing area, in pixels
    def vpheight
      (HostSim::Screen.view_size || [0, 0])[1]
    end

    # Asks for the view to be drawn again.
    # @return [View] itself
    def invalidate
      @redraws += 1
      self
    end

    # @see #invalidate
    # @return [View] itself
    def refresh
      invalidate
    end
  end

  # The model's scene pages (Sketchup::Pages).
  class Pages
    include Enumerable

    # @param pages [Array<Page>]
    def initialize(pages)
      @pages = pages
    end

    # A page by its index or its name.
    # @param index [Integer, String]
    # @return [Page, nil]
    def [](index)
      HostSim.check_page_call(:[])
      index.is_a?(Integer) ? @pages[index] : @pages.find { |p| p.name == index }
    end

    # Each page in order.
    # @yieldparam page [Page]
    # @return [Array<Page>]
    def each(&block)
      @pages.each(&block)
    end

    # How many pages there are.
    # @return [Integer]
    def size
      @pages.size
    end
  end

  # The reverse lookups of the string table (see HostSim.string_table). With a lookup
  # error configured, each raises it.
  module IndexLookup
    # The English text of a translation (Hash#key as the oldest Rubies call it).
    # @param text [String]
    # @return [String, nil]
    def index(text)
      HostSim.check_lookup
      Hash.instance_method(:key).bind(self).call(text)
    end
  end

  # The reverse lookup of Ruby's own Hash#key, with the configured lookup error.
  module KeyLookup
    # The English text of a translation.
    # @param text [String]
    # @return [String, nil]
    def key(text)
      HostSim.check_lookup
      super
    end
  end

  # The host's string table: @strings maps English texts to the host's language.
  class LanguageHandler
    # @param file_name [String] the strings file (any name: the table is the start
    #   option `strings:`)
    def initialize(file_name)
      @file_name = file_name
      @strings = HostSim.string_table
    end

    # The translation of an English text, or the text itself.
    # @param text [String]
    # @return [String]
    def [](text)
      @strings.fetch(text, text)
    end
  end

  # The host's colour: a name, [r, g, b(, a)], an Integer read as 0xBBGGRR, another
  # Color, or (r, g, b[, a]).
  class Color
    # The colour names it knows, with their [r, g, b].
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

    # @return [Integer] a channel, 0 to 255
    attr_reader :red, :green, :blue, :alpha

    # @param args [Array] nothing (black), a name, [r, g, b(, a)], an Integer 0xBBGGRR,
    #   a Color, or r, g, b(, a)
    # @raise [ArgumentError, TypeError] for anything else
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

    # @return [Array(Integer, Integer, Integer, Integer)] [red, green, blue, alpha]
    def to_a
      [red, green, blue, alpha]
    end

    # Whether the other is a Color of the same channels.
    # @param other [Object]
    # @return [Boolean]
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
