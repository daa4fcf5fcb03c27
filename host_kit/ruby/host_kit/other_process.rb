# A second process with top-level windows of known captions (the simulator's
# zyl_other_process.exe), for the tests that must tell the host's windows from another
# program's. The test runs in Windows Ruby, so the program is spawned directly.
#
#   other = OtherProcess.start("Plain", { caption: "Materials", class_name: "#32770" },
#                              { caption: "Gone", hidden: true })
#   other.windows  # their handles, in the order given
#
# It shares the desktop of the host that starts it, as the host's own threads do;
# start_on puts it on another one (by name, made when it does not exist).
#
#   OtherProcess.start_on("Default", "On the first desktop")
#
# Each process is stopped after the tests have run (or earlier with #stop).
class OtherProcess
  EXE = "zyl_other_process.exe".freeze

  def self.path
    dir = $LOAD_PATH.find { |d| File.file?(File.join(d, EXE)) }
    raise "#{EXE} is not on the load path (is the simulator built?)" unless dir
    File.join(dir, EXE)
  end

  # Each window is a caption, or a Hash with :caption and optionally :class_name and
  # :hidden. Returns once every window exists.
  def self.start(*windows)
    new(windows)
  end

  def self.start_on(desktop, *windows)
    new(windows, "HOST_SIM_DESKTOP" => desktop)
  end

  attr_reader :windows, :pid

  def initialize(windows, env = {})
    args = windows.flat_map { |w| arguments(w.is_a?(Hash) ? w : { caption: w }) }
    @io = IO.popen(env, [self.class.path, *args], "r+")
    @pid = @io.pid
    stopper = method(:stop)
    defined?(Minitest) ? Minitest.after_run(&stopper) : at_exit(&stopper)
    @windows = read_handles(windows.size)
  end

  # Ends the process and waits for it; windows of a stopped process are gone.
  def stop
    return if @io.closed?
    @io.puts("quit") rescue nil
    @io.close
  end

  private

  def arguments(window)
    args = []
    args << "--class=#{window[:class_name]}" if window[:class_name]
    args << "--hidden" if window[:hidden]
    args << window.fetch(:caption)
  end

  def read_handles(count)
    lines = []
    while (line = @io.gets) && line.chomp != "ready"
      lines << line.chomp
    end
    handles = lines.map { |l| Integer(l) }
    unless line && handles.size == count && handles.none?(&:zero?)
      stop
      raise "#{EXE} made no windows as asked: #{lines.inspect}"
    end
    handles
  end
end
