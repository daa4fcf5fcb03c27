# The main frame's show states, put and read as the window system does them: the
# simulated frame is a real top-level window, so maximising, minimising and restoring
# it go through ShowWindow, and its placement is what GetWindowPlacement reports.
require "host_kit/win32_constants"
require "observers"

module FrameStates
  include Win32

  # The frame's rectangle as the host leaves it at start: [left, top, right, bottom].
  NORMAL_RECT = [40, 30, 940, 670].freeze

  WINDOWED_BASE_STYLE = 0x14CFC000
  FULL_SCREEN_STYLE = 0x0503C000

  # :normal (at NORMAL_RECT), :maximized, :minimized, or :minimized_from_maximized
  # (minimised while maximised: restoring makes it maximised again).
  def self.put(window, state)
    HostSim.show_window(window, SW_SHOWNORMAL)
    HostSim.move_window(window, NORMAL_RECT[0], NORMAL_RECT[1], NORMAL_RECT[2] - NORMAL_RECT[0],
                        NORMAL_RECT[3] - NORMAL_RECT[1])
    case state
    when :normal then nil
    when :maximized then HostSim.show_window(window, SW_SHOWMAXIMIZED)
    when :minimized then HostSim.show_window(window, SW_MINIMIZE)
    when :minimized_from_maximized
      HostSim.show_window(window, SW_SHOWMAXIMIZED)
      HostSim.show_window(window, SW_MINIMIZE)
    else raise ArgumentError, "unknown frame state #{state.inspect}"
    end
    raise "the frame is not #{state}" unless state(window) == state.to_s[/\A[a-z]+/].to_sym
  end

  # :minimized, :maximized or :normal, as IsIconic and IsZoomed say.
  def self.state(window)
    if HostSim.iconic?(window) then :minimized
    elsif HostSim.zoomed?(window) then :maximized
    else :normal
    end
  end

  def self.style(window)
    HostSim.window_style(window, Win32::GWL_STYLE)
  end

  def self.ex_style(window)
    HostSim.window_style(window, Win32::GWL_EXSTYLE)
  end
end
