# A test file that runs once per host configuration names its entries in a line of its
# own near the top (within its first 20 lines):
#
#   # host-kit-table: 12.0.3 15.3.331 17.0.1
#
# The runners (script/test, script/test-plugin) start the file once per entry, with the
# entry in the environment variable HOST_KIT_ENTRY; the file reads it with
# HostSim.table_entry and starts the host it names. Entries are words (no spaces).
module HostSim
  # The table's line: "# host-kit-table:" and its entries.
  TABLE_LINE = /\A# host-kit-table:(.*)$/.freeze

  # The entries of a test file's table, in order; empty when it has none.
  # @param file [String] the test file (by default the program being run)
  # @return [Array<String>]
  def self.table_entries(file = $PROGRAM_NAME)
    File.foreach(file).first(20).each do |line|
      match = TABLE_LINE.match(line.chomp)
      return match[1].split if match
    end
    []
  end

  # The entry this run of a table test file is for: HOST_KIT_ENTRY as the runner set it,
  # or the table's first entry when the file is run by hand.
  # @param file [String] the test file (by default the program being run)
  # @return [String]
  # @raise [ArgumentError] when the file has no table, or the runner's entry is not in it
  def self.table_entry(file = $PROGRAM_NAME)
    entries = table_entries(file)
    raise ArgumentError, "#{file} has no '# host-kit-table:' line" if entries.empty?
    entry = ENV["HOST_KIT_ENTRY"].to_s
    return entries.first if entry.empty?
    return entry if entries.include?(entry)
    raise ArgumentError, "host-kit-table entry #{entry.inspect} is not in #{file}'s table #{entries.join(' ')}"
  end
end
