require "zyl_insides"

# The library's event table (ext/zyl_vistrel/events/event_table.h) as the library was
# built with it: one row per observer method, read through HostSim::Probe.
module EventTable
  Row = Struct.new(:enumerator, :method, :consumable, :audience, :arguments)

  ROWS = HostSim::Probe.event_table.map { |fields| Row.new(*fields).freeze }.freeze

  # The method names of the events the given audiences hear (:registered, :window, :any).
  def self.methods_for(*audiences)
    ROWS.select { |row| audiences.include?(row.audience) }.map(&:method)
  end

  # Each method name with its argument names.
  def self.arguments
    ROWS.map { |row| [row.method, row.arguments] }.to_h
  end
end
