# Colours for pictures of the simulated host on a real screen: each role of the host's
# windows filled with a colour of its own and labelled (see host_kit/native/paint.cpp).
# Plain data and one method: the pictures' checks read the colours with the Linux
# Ruby too, without the simulator.
module HostSim
  module Paint
    # Role => [fill 0xRRGGBB, label]. The common controls (the status bar of hosts
    # before 13, the scenes bar and its tabs) paint themselves, and Wine draws the
    # frames, captions and menu bars.
    ROLES = {
      main_window: [0x46505A, ""],
      view: [0xBFD9F2, "view"],
      containers: [0xE8DFC8, "toolbar container"],
      toolbars: [0xF2A541, "toolbar"],
      status_bar: [0xA8D5A2, "status bar"],
      palette: [0xCBB8E8, "Tools"],
    }.freeze
    COMMON_CONTROL_CLASSES = %w[msctls_statusbar32 SysTabControl32].freeze
  end

  # Paints every window of the running host that has a role above and is not a common
  # control. Call it before the library loads, so that the library's procedures sit in
  # front of the painting as they sit in front of the host's own.
  def self.paint_windows
    windows.each do |role, value|
      fill, label = Paint::ROLES[role]
      next unless fill
      next if Paint::COMMON_CONTROL_CLASSES.include?(window_classes[role])
      Array(value).flatten.each { |window| paint_window(window, fill, label) }
    end
  end
end
