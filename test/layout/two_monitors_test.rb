require "test_helper"
require "two_monitors"

# zv-runner: two-monitors
# Full screen on two monitors side by side: the primary 1920x1080 at (0, 0) and a
# second 1280x1024 to its right. The frame sits on the second monitor. script/test runs
# this file on a nested X display of two monitors, in a Wine prefix of its own
# (script/lib/two_monitors.sh); it is skipped where that display cannot be had.
class TwoMonitorsTest < Minitest::Test
  PRIMARY = [0, 0, 1920, 1080].freeze
  SECOND = [1920, 0, 3200, 1024].freeze
  STATUS, REPORT = TwoMonitors.run([1, 2, 5])

  def setup
    skip "two monitors cannot be had here: #{REPORT}" if STATUS == :skip
    flunk "the two-monitor session failed: #{REPORT}" unless STATUS == :ok
  end

  def test_the_display_has_two_monitors
    assert_equal [[PRIMARY, true], [SECOND, false]], REPORT[:monitors].map { |m| [m[:rect], m[:primary]] }
    assert_equal [2000, 100, 2800, 700], REPORT[:windowed]
  end

  def test_each_monitor_mode_gives_its_rectangle
    { 1 => SECOND, 2 => [0, 0, 3200, 1080], 5 => PRIMARY }.each do |mode, rect|
      entry = REPORT[:modes].fetch(mode)
      assert_equal [true, rect], [entry[:result], entry[:rect]], "monitor mode #{mode}"
      assert_equal REPORT[:windowed], entry[:after], "monitor mode #{mode}: back where it was"
    end
  end
end
