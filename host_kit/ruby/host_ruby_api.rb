# The host's Ruby API as the library uses it: Sketchup.version, get_shortcuts and
# active_model.pages, Sketchup::Color, and LanguageHandler with its @strings table.
# Every value comes from HostSim.config, read at each call.
module HostSim
  module SketchupApi
    def version
      HostSim.answer(:version)
    end

    def get_shortcuts
      HostSim.answer(:shortcuts)
    end

    def active_model
      HostSim.check_page_call(:active_model)
      Model.new(HostSim.config[:pages])
    end
  end

  Page = Struct.new(:name)

  class Model
    def initialize(page_names)
      @pages = Pages.new(page_names.map { |n| Page.new(n) })
    end

    def pages
      HostSim.check_page_call(:pages)
      @pages
    end
  end

  class Pages
    include Enumerable

    def initialize(pages)
      @pages = pages
    end

    def [](index)
      HostSim.check_page_call(:[])
      index.is_a?(Integer) ? @pages[index] : @pages.find { |p| p.name == index }
    end

    def each(&block)
      @pages.each(&block)
    end

    def size
      @pages.size
    end
  end

  # The reverse lookups of the string table (see HostSim.string_table). With a lookup
  # error configured, each raises it.
  module IndexLookup
    def index(text)
      HostSim.check_lookup
      Hash.instance_method(:key).bind(self).call(text)
    end
  end

  module KeyLookup
    def key(text)
      HostSim.check_lookup
      super
    end
  end

  # The host's string table: @strings maps English texts to the host's language.
  class LanguageHandler
    def initialize(file_name)
      @file_name = file_name
      @strings = HostSim.string_table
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
