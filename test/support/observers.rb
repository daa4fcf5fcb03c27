# Observers for tests: each records the events it is given, in one shared log.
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

# Window messages and how they carry their values.
module Msg
  WM_CREATE = 0x0001
  WM_SIZE = 0x0005
  WM_WINDOWPOSCHANGED = 0x0047
  WM_STYLECHANGED = 0x007D
  WM_KEYDOWN = 0x0100
  WM_KEYUP = 0x0101
  WM_SYSKEYDOWN = 0x0104
  WM_SYSKEYUP = 0x0105
  WM_COMMAND = 0x0111
  WM_MOUSEMOVE = 0x0200
  WM_LBUTTONDOWN = 0x0201
  WM_LBUTTONUP = 0x0202
  WM_PARENTNOTIFY = 0x0210
  WM_SIZING = 0x0214
  WM_MOVING = 0x0216
  WM_ENTERSIZEMOVE = 0x0231
  WM_EXITSIZEMOVE = 0x0232
  WM_MOUSELEAVE = 0x02A3
  GWL_EXSTYLE = -20
  GWL_STYLE = -16
  WS_BORDER = 0x00800000
  WS_DLGFRAME = 0x00400000
  WS_CAPTION = 0x00C00000
  WS_EX_CLIENTEDGE = 0x00000200

  def self.point(x, y)
    ((y & 0xFFFF) << 16) | (x & 0xFFFF)
  end

  # lParam of a key message: the repeat count 1, bit 30 when the key was down before.
  def self.key_lparam(repeat: false, up: false)
    1 | (repeat || up ? 1 << 30 : 0) | (up ? 1 << 31 : 0)
  end

  # The message numbers that reached a simulated window's own procedure.
  def self.received(window)
    HostSim.messages(window).map(&:first)
  end
end
