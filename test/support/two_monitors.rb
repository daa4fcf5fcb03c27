# Runs a Windows Ruby script on a display of two monitors side by side (see
# two_monitors.sh) from a test that itself runs under Wine's null driver, and hands
# back what the script reported. Wine starts Unix programs from a Windows process but
# cannot wait for them: the driver script's status file says when it is done.
require "fileutils"
require "rbconfig"

module TwoMonitors
  DRIVER = File.join(__dir__, "two_monitors.sh")
  DEADLINE = 240 # seconds; the driver waits up to 240 s for the prefix lock, 120 s for the script
  # The folders the script needs on its load path, by a file each holds.
  LOAD_PATH_FILES = %w[zyl_vistrel.so zyl_host_sim.so host.rb].freeze

  # A path as Windows programs under Wine see it, and back (drive Z: is /).
  def self.windows_path(unix_path)
    "Z:#{unix_path}"
  end

  def self.unix_path(path)
    path.tr("\\", "/").sub(/\A[Zz]:/, "")
  end

  # Runs `script` with the library's, the simulator's and the test support's folders
  # on its load path and a result file's path as its one argument. Returns
  # [:ok, data] with what the script Marshal-dumped into that file, [:skip, reason]
  # where two monitors cannot be had here, or [:error, reason and the driver's log].
  def self.run(script)
    prefix = ENV["WINEPREFIX"]
    return [:skip, "not running under Wine (no WINEPREFIX)"] unless prefix && RUBY_PLATFORM =~ /mingw/
    wine = ENV["ZV_WINE"] || "/usr/lib/wine/wine64"
    return [:skip, "no Wine loader at #{wine}"] unless File.exist?(windows_path(wine))
    includes = LOAD_PATH_FILES.map do |file|
      dir = $LOAD_PATH.find { |d| File.exist?(File.join(d, file)) }
      return [:skip, "#{file} is not on the load path"] unless dir
      ["-I", dir]
    end
    cache = File.dirname(prefix)
    out = File.join(cache, "two-monitors", "run-#{Process.pid}-#{rand(1 << 30)}")
    FileUtils.mkdir_p(windows_path(out))
    result = File.join(out, "result")
    started = system("/bin/sh", unix_path(DRIVER), out, cache, wine, unix_path(RbConfig.ruby),
                     *includes.flatten, script, windows_path(result))
    # Wine gives no process of its own for a Unix program, so what `system` answers
    # does not say whether it runs (Ruby 2.7 answers false, 3.x now and then nil under
    # load, for a driver that runs); the log the driver opens first does.
    return [:skip, "Unix programs cannot be started from here"] unless started || driver_started?(out)
    answer(out, result)
  ensure
    FileUtils.rm_rf(windows_path(out)) if out
  end

  def self.driver_started?(out)
    log = windows_path(File.join(out, "log"))
    deadline = Time.now + 15
    sleep 0.1 until File.exist?(log) || Time.now > deadline
    File.exist?(log)
  end

  def self.answer(out, result)
    status_file = windows_path(File.join(out, "status"))
    deadline = Time.now + DEADLINE
    sleep 0.1 until File.exist?(status_file) || Time.now > deadline
    log = File.exist?(windows_path(File.join(out, "log"))) ? File.read(windows_path(File.join(out, "log"))) : ""
    return [:error, "no status from the two-monitor driver after #{DEADLINE} s\n#{log}"] unless File.exist?(status_file)
    kind, reason = File.read(status_file).strip.split(" ", 2)
    case kind
    when "ok" then [:ok, Marshal.load(File.binread(windows_path(result)))]
    when "skip" then [:skip, reason]
    else [:error, "#{reason}\n#{log}"]
    end
  end
end
