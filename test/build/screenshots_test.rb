# Runs with the Linux Ruby: takes the demo's pictures of the simulated host on an X
# screen (demo/screenshots.sh, with this build's Windows Ruby) and reads them back.
require "minitest"
require "fileutils"
require "tmpdir"
require_relative "../support/test_helper"
require_relative "../support/readers/png_image"
require_relative "../../host_kit/ruby/host_kit/host_paint"

class ScreenshotsTest < Minitest::Test
  DRIVER = File.expand_path("../../demo/screenshots.sh", __dir__)
  NAMES = %w[1-start 2-full-screen 3-back].freeze
  VIEW = HostSim::Paint::ROLES.fetch(:view).first
  BARS = %i[containers toolbars status_bar].map { |role| HostSim::Paint::ROLES.fetch(role).first }.freeze
  HOST_COLORS = HostSim::Paint::ROLES.values.map(&:first).freeze

  DIR = Dir.mktmpdir("zyl-vistrel-screenshots-")
  LOG = File.join(DIR, "driver.log")
  TAKEN = system(DRIVER, "--ruby", ENV.fetch("ZV_RUBY_ABI", "3.1"), DIR,
                 in: File::NULL, out: LOG, err: [:child, :out])
  Minitest.after_run { FileUtils.rm_rf(DIR) }
  PICTURES = {}

  def setup
    assert TAKEN, "the picture session failed:\n#{File.read(LOG)}"
  end

  def picture(name)
    PICTURES[name] ||= PngImage.read(File.join(DIR, "#{name}.png"))
  end

  def corners(image)
    [[0, 0], [image.width - 1, 0], [0, image.height - 1], [image.width - 1, image.height - 1]]
      .map { |x, y| image.pixel(x, y) }
  end

  def hex(colors)
    colors.map { |color| format("%06X", color) }
  end

  # Every pixel along the four edges of the picture.
  def edges(image)
    w = image.width
    h = image.height
    (0...w).flat_map { |x| [image.pixel(x, 0), image.pixel(x, h - 1)] } +
      (0...h).flat_map { |y| [image.pixel(0, y), image.pixel(w - 1, y)] }
  end

  # Of the screen as the host's windows see it, which the session reports.
  def test_the_three_pictures_are_of_the_whole_screen
    report = File.read(LOG)
    screen = report[/on an X screen of (\d+) x (\d+)/] && [$1.to_i, $2.to_i]
    assert screen, "the session reports the screen:\n#{report}"
    NAMES.each do |name|
      assert_includes report, "#{name}.png"
      assert_equal screen, [picture(name).width, picture(name).height], name
    end
  end

  def test_windowed_the_desktop_shows_at_the_corners_around_the_host_and_its_bars
    start = picture("1-start")
    desktop = corners(start).uniq
    assert_equal 1, desktop.size, "one desktop background at the corners: #{hex(desktop)}"
    refute_includes HOST_COLORS, desktop.first
    counts = start.color_counts
    ([VIEW] + BARS).each { |color| assert_operator counts.fetch(color, 0), :>, 1000, format("%06X shows", color) }
  end

  def test_full_screen_the_view_covers_the_screen_to_its_edges_and_no_bar_shows
    full = picture("2-full-screen")
    assert_equal hex([VIEW]), hex(edges(full).uniq)
    counts = full.color_counts
    BARS.each { |color| assert_equal 0, counts.fetch(color, 0), format("%06X is hidden", color) }
    assert_operator counts.fetch(VIEW), :>, full.width * full.height * 99 / 100
  end

  def test_back_the_screen_is_as_it_started
    assert picture("1-start").rows == picture("3-back").rows, "the host is back as it started, to the pixel"
  end
end
