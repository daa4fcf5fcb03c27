require "zlib"
require "fileutils"

module HostSim
  # Reads a zip archive (an .rbz) the way the host's installer does: the entries as the
  # central directory lists them, each one's data stored or deflated and checked against
  # its CRC-32. Entries whose names would land outside the target folder are refused.
  module ZipArchive
    # A broken archive, an entry it cannot read, or an unsafe entry name.
    class Error < StandardError; end

    # An entry of the central directory: its name, compression method, CRC-32, sizes,
    # where its local header starts, and its DOS time and date.
    Entry = Struct.new(:name, :method, :crc, :compressed_size, :size, :header_offset, :dos_time, :dos_date)

    # The signature of the end of the central directory.
    END_OF_DIRECTORY = 0x06054b50
    # The signature of an entry of the central directory.
    DIRECTORY_ENTRY = 0x02014b50
    # The signature of an entry's local header.
    LOCAL_HEADER = 0x04034b50
    # The compression methods it reads: stored and deflated.
    STORED = 0
    # @see STORED
    DEFLATED = 8

    # The entries in the order of the central directory.
    # @param path [String] the archive
    # @return [Array<Entry>]
    # @raise [Error] for a broken archive
    def self.entries(path)
      read_entries(File.binread(path))
    end

    # Writes every file entry under `folder`.
    # @param path [String] the archive
    # @param folder [String] where its entries go
    # @return [Array<String>] the names written
    # @raise [Error] for a broken archive, an entry it cannot read or an unsafe name
    def self.extract(path, folder)
      data = File.binread(path)
      read_entries(data).map do |entry|
        target = File.join(folder, safe_name(entry.name))
        next if entry.name.end_with?("/")
        FileUtils.mkdir_p(File.dirname(target))
        File.binwrite(target, contents(data, entry))
        entry.name
      end.compact
    end

    # The entries of an archive's bytes.
    # @param data [String]
    # @return [Array<Entry>]
    # @raise [Error]
    def self.read_entries(data)
      eocd = data.rindex([END_OF_DIRECTORY].pack("V"))
      raise Error, "no end of central directory" unless eocd
      count, _size, offset = data.unpack("@#{eocd + 10}vVV")
      (1..count).map do
        fields = data.unpack("@#{offset}VvvvvvvVVVvvvvvVV")
        raise Error, "bad central directory entry at #{offset}" unless fields[0] == DIRECTORY_ENTRY
        method, time, date, crc, csize, size, name_length, extra_length, comment_length = fields.values_at(4, 5, 6, 7, 8, 9, 10, 11, 12)
        name = data.byteslice(offset + 46, name_length).force_encoding(Encoding::UTF_8)
        offset += 46 + name_length + extra_length + comment_length
        Entry.new(name, method, crc, csize, size, fields[16], time, date)
      end
    end

    # The data of one entry, unpacked and checked.
    # @param data [String] the archive's bytes
    # @param entry [Entry]
    # @return [String]
    # @raise [Error]
    def self.contents(data, entry)
      signature, name_length, extra_length = data.unpack("@#{entry.header_offset}V@#{entry.header_offset + 26}vv")
      raise Error, "bad local header for #{entry.name}" unless signature == LOCAL_HEADER
      raw = data.byteslice(entry.header_offset + 30 + name_length + extra_length, entry.compressed_size)
      out =
        case entry.method
        when STORED then raw
        when DEFLATED
          inflater = Zlib::Inflate.new(-Zlib::MAX_WBITS)
          begin
            inflater.inflate(raw)
          ensure
            inflater.close
          end
        else raise Error, "#{entry.name}: compression method #{entry.method} not supported"
        end
      raise Error, "#{entry.name}: size #{out.bytesize}, not #{entry.size}" unless out.bytesize == entry.size
      raise Error, "#{entry.name}: CRC mismatch" unless Zlib.crc32(out) == entry.crc
      out
    end

    # A relative name of forward-slash parts, none of them empty, "." or "..".
    # @param name [String]
    # @return [String] the name
    # @raise [Error] for any other name
    def self.safe_name(name)
      parts = name.chomp("/").split("/", -1)
      unsafe = name.start_with?("/") || name.include?("\\") || name =~ /\A[A-Za-z]:/ ||
               parts.empty? || parts.any? { |p| p.empty? || p == "." || p == ".." }
      raise Error, "unsafe entry name #{name.inspect}" if unsafe
      name
    end
  end
end
