# Observers for tests: each records the events it is given, in one shared log.
require "host_kit/win32_constants"
require "host_kit/host_input"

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
