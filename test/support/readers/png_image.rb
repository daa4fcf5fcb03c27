# Reads a PNG picture with 8 bits per channel (RGB or RGBA, not interlaced) into
# its pixels, with zlib and no gems: enough for the pictures the demo takes.
require "zlib"

class PngImage
  SIGNATURE = "\x89PNG\r\n\x1A\n".b.freeze
  CHANNELS = { 2 => 3, 6 => 4 }.freeze # colour type => bytes per pixel

  attr_reader :width, :height

  def self.read(path)
    new(File.binread(path))
  end

  def initialize(data)
    raise ArgumentError, "not a PNG file" unless data.start_with?(SIGNATURE)
    chunks = read_chunks(data)
    header = chunks.fetch("IHDR").first
    @width, @height, depth, color_type, _, _, interlace = header.unpack("NNCCCCC")
    @channels = CHANNELS[color_type]
    unless depth == 8 && @channels && interlace.zero?
      raise ArgumentError, "unsupported PNG: depth #{depth}, colour type #{color_type}, interlace #{interlace}"
    end
    @pixels = unfilter(Zlib::Inflate.inflate(chunks.fetch("IDAT").join)).map { |row| colors(row) }
  end

  # The colour at (x, y) as 0xRRGGBB (alpha left out).
  def pixel(x, y)
    @pixels[y][x]
  end

  # The colours row by row, top to bottom.
  def rows
    @pixels
  end

  # How many pixels have each colour (0xRRGGBB).
  def color_counts
    @pixels.flatten.tally
  end

  private

  def read_chunks(data)
    chunks = Hash.new { |h, k| h[k] = [] }
    pos = SIGNATURE.bytesize
    while pos < data.bytesize
      length, type = data.unpack("@#{pos}Na4")
      body = data.byteslice(pos + 8, length)
      crc = data.byteslice(pos + 8 + length, 4).unpack1("N")
      raise ArgumentError, "bad CRC in #{type}" unless Zlib.crc32(type + body) == crc
      chunks[type] << body
      pos += 12 + length
    end
    chunks
  end

  # The rows' bytes, each filter undone against the row above.
  def unfilter(raw)
    stride = @width * @channels
    bpp = @channels
    previous = Array.new(stride, 0)
    Array.new(@height) do |y|
      offset = y * (stride + 1)
      filter = raw.getbyte(offset)
      row = raw.byteslice(offset + 1, stride).unpack("C*")
      case filter
      when 0 then nil
      when 1 then (bpp...stride).each { |i| row[i] = (row[i] + row[i - bpp]) & 0xFF }
      when 2 then (0...stride).each { |i| row[i] = (row[i] + previous[i]) & 0xFF }
      when 3
        (0...stride).each do |i|
          left = i >= bpp ? row[i - bpp] : 0
          row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        end
      when 4
        (0...stride).each do |i|
          left = i >= bpp ? row[i - bpp] : 0
          upper_left = i >= bpp ? previous[i - bpp] : 0
          row[i] = (row[i] + paeth(left, previous[i], upper_left)) & 0xFF
        end
      else raise ArgumentError, "unknown PNG filter #{filter} in row #{y}"
      end
      previous = row
      row
    end
  end

  def colors(row)
    return row.pack("C*").unpack("N*").map { |rgba| rgba >> 8 } if @channels == 4
    row.each_slice(3).map { |r, g, b| (r << 16) | (g << 8) | b }
  end

  def paeth(left, above, upper_left)
    estimate = left + above - upper_left
    to_left = (estimate - left).abs
    to_above = (estimate - above).abs
    to_upper_left = (estimate - upper_left).abs
    if to_left <= to_above && to_left <= to_upper_left then left
    elsif to_above <= to_upper_left then above
    else upper_left
    end
  end
end
