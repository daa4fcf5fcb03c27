# Observers for tests: each records the events it is given, in one shared log.
require "win32_constants"
require "host_input"

module Observers
  LOG = []

  # Responds to `events`; each call is logged as [name, event, args] and answers
  # `answer` (or what a Proc answer returns for the args).
  class Recorder
    attr_reader :name

    def initialize(name, *events, answer: nil)
      @name = name
      events.each do |event|
        define_singleton_method(event) do |*args|
          LOG << [@name, event, args]
          answer.respond_to?(:call) ? answer.call(*args) : answer
        end
      end
    end

    def inspect
      "#<Recorder #{@name}>"
    end
  end

  def self.clear
    LOG.clear
  end

  def self.events(name = nil)
    LOG.select { |n, _, _| name.nil? || n == name }.map { |_, e, a| [e, a] }
  end
end

# Window messages and how they carry their values: the host kit's (HostSim::Input).
module Msg
  include Win32

  def self.point(x, y)
    HostSim::Input.point(x, y)
  end

  # lParam of a key message: the repeat count 1, bit 30 when the key was down before.
  def self.key_lparam(repeat: false, up: false)
    HostSim::Input.key_lparam(repeat: repeat, up: up)
  end

  # The message numbers that reached a simulated window's own procedure.
  def self.received(window)
    HostSim.messages(window).map(&:first)
  end
end
