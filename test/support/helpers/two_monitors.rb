# The two-monitor session: script/test runs the file that asks for it (a line
# "# zv-runner: two-monitors") on a display of two monitors side by side, whose X
# servers it starts from the Linux side before this Ruby starts
# (script/lib/two_monitors.sh). ZV_TWO_MONITORS says what this process runs on: "ok",
# or "skip REASON" where two monitors cannot be had here.
require "host_kit/host"
require "frame_states"

module TwoMonitors
  # Why the display of two monitors is not there, or nil when it is.
  def self.unavailable
    state = ENV["ZV_TWO_MONITORS"].to_s
    return nil if state == "ok"
    return state.sub("skip ", "") if state.start_with?("skip ")
    "not started on two monitors (script/test runs this file on them)"
  end

  # Starts the host with its main frame on the second monitor and takes the frame full
  # screen in each of the monitor modes given and back. Returns [:ok, report] with what
  # the window system said, [:skip, reason] where two monitors cannot be had, or
  # [:error, reason] when the session failed.
  def self.run(modes)
    reason = unavailable
    return [:skip, reason] if reason
    [:ok, session(modes)]
  rescue StandardError, ScriptError => e
    [:error, "#{e.class}: #{e.message}\n#{e.backtrace.join("\n")}"]
  end

  def self.session(modes)
    HostSim.start(version: "16.1.1365")
    require "zyl_vistrel"
    s = Zyl::Vistrel::Sketchup
    main = HostSim.main_window
    HostSim.move_window(main, 2000, 100, 800, 600)
    report = { monitors: HostSim.monitors, screen_size: HostSim.screen_size, windowed: HostSim.window_rect(main),
               modes: {} }
    modes.each do |mode|
      entered = s.switch_full_screen(true, 2, mode)
      rect = HostSim.window_rect(main)
      s.switch_full_screen(false)
      report[:modes][mode] = { result: entered, rect: rect, after: HostSim.window_rect(main) }
    end
    report
  end
end
