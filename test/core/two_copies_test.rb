require "test_helper"
require "host_kit/host"
require "tmpdir"
require "fileutils"
require "stringio"

# Two plug-ins, each with its own assembled copy of the library (the loader and this
# Ruby's binary in its lib folder), the second of another version: the second copy's
# loader says once on $stderr that the first one serves, naming both versions and both
# folders; a copy of the first one's version says nothing. The runner names the
# assembled lib folder (ZV_LIB) and the Ruby it runs (ZV_RUBY_ABI).
LIB = File.expand_path(ENV.fetch("ZV_LIB"))
ABI = ENV.fetch("ZV_RUBY_ABI")

HostSim.start(version: "17.3.116")

class TwoCopiesTest < Minitest::Test
  VERSION_LINE = /^zv_version = "([^"]+)"$/

  def setup
    @dir = File.realpath(Dir.mktmpdir("zyl-vistrel-copies-"))
  end

  def teardown
    FileUtils.rm_rf(@dir)
  end

  # An assembled copy in plug-in NAME's lib folder, its loader saying it is VERSION
  # (the assembled one's when nil). The loader's path.
  def copy(name, version = nil)
    lib = File.join(@dir, name, "lib")
    FileUtils.mkdir_p(File.join(lib, "zyl_vistrel", ABI))
    FileUtils.cp(File.join(LIB, "zyl_vistrel", ABI, "zyl_vistrel.so"), File.join(lib, "zyl_vistrel", ABI))
    text = File.read(File.join(LIB, "zyl_vistrel.rb"))
    assert_match VERSION_LINE, text
    text = text.sub(VERSION_LINE) { %(zv_version = "#{version}") } if version
    File.write(File.join(lib, "zyl_vistrel.rb"), text)
    File.join(lib, "zyl_vistrel.rb")
  end

  # Requires the loader at PATH; what it wrote to $stderr.
  def require_quoting_stderr(path)
    saved = $stderr
    $stderr = StringIO.new
    assert require(path), "#{path} loaded"
    $stderr.string
  ensure
    $stderr = saved
  end

  def test_a_later_copy_of_another_version_says_so_once_and_the_same_version_stays_silent
    built = File.read(File.join(LIB, "zyl_vistrel.rb"))[VERSION_LINE, 1]
    other = "#{built}.1"
    first = copy("first_plugin")
    newer = copy("second_plugin", other)
    same = copy("third_plugin")
    refute defined?(Zyl::Vistrel), "no copy loaded before this test"

    assert_equal "", require_quoting_stderr(first)
    assert_equal built, Zyl::Vistrel::VERSION
    assert_equal File.dirname(first), Zyl::Vistrel::LOADED_FROM

    assert_equal "Zyl::Vistrel #{other} in #{File.dirname(newer)} is not the one in use: " \
                 "Zyl::Vistrel #{built} in #{File.dirname(first)} was loaded first and serves " \
                 "every plug-in\n", require_quoting_stderr(newer)
    refute require(newer), "loaded once, so said once"

    assert_equal "", require_quoting_stderr(same)
    assert_equal built, Zyl::Vistrel::VERSION, "the first copy's version stays"
    assert_equal File.dirname(first), Zyl::Vistrel::LOADED_FROM
    assert_equal 3, $LOADED_FEATURES.count { |f| File.basename(f) == "zyl_vistrel.so" && f.start_with?(@dir) }
    assert_equal "hangul", Zyl::Vistrel::Keyboard.get_key_name(0x15), "the library works"
  end
end
