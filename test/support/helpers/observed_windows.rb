# Plain windows given observers of their own with set_window_observer, for the tests of
# per-window observers. Include in a test class; call close_observed_windows in teardown.
require "host_kit/win32_constants"
require "weakref"
require "stringio"

module ObservedWindows
  include Win32
  WINDOW_EVENTS = %i[swo_on_window_size swp_on_window_key_down swp_on_window_key_extended
                     swp_on_window_key_up swp_on_window_mouse_enter swp_on_window_mouse_move
                     swp_on_window_mouse_leave swp_on_window_lbutton_down
                     swp_on_window_lbutton_up].freeze
  NON_LOCAL_EXIT_REPORT =
    "Zyl::Vistrel: a non-local exit (throw, break or return) was stopped at a window procedure\n".freeze

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  # A hidden top-level window that records what reaches its own procedure; destroyed by
  # close_observed_windows.
  def new_window
    window = HostSim.create_test_window("ObservedWindow", WS_POPUP, 0, nil, 0, 0, 200, 100)
    (@observed_windows ||= []) << window
    window
  end

  # Destroys the windows, then forgets their records: a record whose window is gone
  # always goes, whatever procedure sat over the hook.
  def close_observed_windows
    (@observed_windows || []).each do |window|
      HostSim.destroy_window(window)
      sketchup.unset_window_observer(window)
    end
    @observed_windows = []
  end

  def deliver(window, msg, wparam = 0, lparam = 0)
    HostSim.send_message(window, msg, wparam, lparam)
  end

  # An observer of every window event whose methods are its class's: Ruby's caches of
  # method calls can hold a class for a while, and a singleton class holds its object.
  # Logs like Observers::Recorder.
  class Held
    def initialize(name)
      @name = name
    end

    WINDOW_EVENTS.each do |event|
      define_method(event) { |*args| Observers::LOG << [@name, event, args] && nil }
    end
  end

  # Sets a new Held observer for the window and keeps no reference to it: a WeakRef.
  def set_fresh_observer(window, name = :fresh)
    observer = Held.new(name)
    assert_equal true, sketchup.set_window_observer(window, observer)
    WeakRef.new(observer)
  end

  # Whether the object survives full collections. The stack left behind by the calls
  # before is cleared first: a stale copy of the reference there would hold it.
  def alive_after_collection?(ref)
    HostSim.clear_machine_stack
    GC.start(full_mark: true, immediate_sweep: true)
    GC.start(full_mark: true, immediate_sweep: true)
    ref.weakref_alive? ? true : false
  end

  # Runs the block with $stderr captured; what was written.
  def capture_stderr
    saved = $stderr
    $stderr = StringIO.new
    yield
    $stderr.string
  ensure
    $stderr = saved
  end
end
