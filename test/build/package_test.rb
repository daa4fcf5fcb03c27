# Runs with the Linux Ruby: script/package packs a plug-in of its arguments (here one
# made for the test) with the loader and the binary of this build's Ruby, taken from the
# assembled lib folder as they are (--lib: nothing is built).
require "minitest"
require "tmpdir"
require "fileutils"
require_relative "../support/test_helper"
require_relative "../../host_kit/ruby/host_kit/host_zip"

class PackageTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  SCRIPT = File.join(ROOT, "script", "package")
  LIB = ENV.fetch("ZV_LIB", File.join(ROOT, "build", "lib"))
  ABI = ENV.fetch("ZV_RUBY_ABI", "3.1")
  PLUGIN_FILES = {
    "tool_of_mine.rb" => "# registers the extension\n",
    "tool_of_mine/main.rb" => "require File.join(__dir__, \"lib\", \"zyl_vistrel\")\n",
    "tool_of_mine/parts/menu.rb" => "# the menu\n",
  }.freeze

  def setup
    @dir = Dir.mktmpdir("zyl-vistrel-package-")
    @plugins = File.join(@dir, "plugins")
    PLUGIN_FILES.each do |name, text|
      FileUtils.mkdir_p(File.dirname(File.join(@plugins, name)))
      File.write(File.join(@plugins, name), text)
    end
  end

  def teardown
    FileUtils.rm_rf(@dir)
  end

  # Runs script/package with these arguments; its output and whether it succeeded.
  def package(*args)
    output = IO.popen([SCRIPT, "--ruby", ABI, "--lib", LIB, *args], err: %i[child out], &:read)
    [output, $?.success?]
  end

  def archive_names(path)
    HostSim::ZipArchive.entries(path).map(&:name).reject { |name| name.end_with?("/") }
  end

  def packed(path, name)
    Dir.mktmpdir do |out|
      HostSim::ZipArchive.extract(path, out)
      File.binread(File.join(out, name))
    end
  end

  def expected_names(name)
    PLUGIN_FILES.keys.map { |f| f.sub("tool_of_mine", name) } +
      ["#{name}/lib/zyl_vistrel.rb", "#{name}/lib/zyl_vistrel/#{ABI}/zyl_vistrel.so"]
  end

  def test_it_packs_the_plugin_it_is_given_into_the_archive_it_is_given
    out = File.join(@dir, "out", "tool.rbz")
    output, ok = package("--output", out, @plugins, "tool_of_mine")
    assert ok, output
    assert_equal expected_names("tool_of_mine").sort, archive_names(out).sort
    PLUGIN_FILES.each { |name, text| assert_equal text, packed(out, name), name }
    assert_equal File.binread(File.join(LIB, "zyl_vistrel.rb")), packed(out, "tool_of_mine/lib/zyl_vistrel.rb")
    refute_includes archive_names(out), "zyl_vistrel_example.rb"
  end

  def test_without_a_name_it_takes_the_one_plugin_of_the_folder_and_names_the_archive_after_it
    FileUtils.mkdir_p(File.join(@plugins, "not_a_plugin"))
    File.write(File.join(@plugins, "loose_file.rb"), "# no folder of its own\n")
    Dir.chdir(@dir) do
      output, ok = package("--output", "named.rbz", "plugins")
      assert ok, output
      assert_equal expected_names("tool_of_mine").sort, archive_names(File.join(@dir, "named.rbz")).sort
    end
  end

  def test_a_folder_of_two_plugins_needs_a_name
    FileUtils.cp_r(File.join(@plugins, "tool_of_mine"), File.join(@plugins, "second_tool"))
    FileUtils.cp(File.join(@plugins, "tool_of_mine.rb"), File.join(@plugins, "second_tool.rb"))
    out = File.join(@dir, "two.rbz")
    output, ok = package("--output", out, @plugins)
    refute ok, output
    assert_match(/holds 2 plug-ins .*: second_tool tool_of_mine; name one/, output)
    refute File.exist?(out)
    output, ok = package("--output", out, @plugins, "second_tool")
    assert ok, output
    assert_equal expected_names("second_tool").sort, archive_names(out).sort
  end

  # Its tests, in NAME/test/ or in a test/ folder beside NAME.rb, stay behind.
  def test_the_plugins_tests_are_not_packed
    FileUtils.mkdir_p(File.join(@plugins, "tool_of_mine", "test"))
    File.write(File.join(@plugins, "tool_of_mine", "test", "menu_test.rb"), "# a test\n")
    FileUtils.mkdir_p(File.join(@plugins, "test"))
    File.write(File.join(@plugins, "test", "other_test.rb"), "# a test\n")
    out = File.join(@dir, "tested.rbz")
    output, ok = package("--output", out, @plugins, "tool_of_mine")
    assert ok, output
    assert_equal expected_names("tool_of_mine").sort, archive_names(out).sort
  end

  # What version control, desktops and editors leave in a plug-in's folder stays out.
  def test_version_control_desktop_and_editor_files_are_not_packed
    litter = %w[.git/config .git/objects/ab/cdef .DS_Store parts/.DS_Store Thumbs.db desktop.ini
                parts/.menu.rb.swp parts/.menu.rb.swo main.rb~ .#main.rb #main.rb# .svn/entries .hg/store]
    litter.each do |name|
      path = File.join(@plugins, "tool_of_mine", name)
      FileUtils.mkdir_p(File.dirname(path))
      File.write(path, "litter\n")
    end
    out = File.join(@dir, "clean.rbz")
    output, ok = package("--output", out, @plugins, "tool_of_mine")
    assert ok, output
    assert_equal expected_names("tool_of_mine").sort, archive_names(out).sort
  end

  # In a cache of no Ruby but the table's (an empty one), where 3.2 is not set up.
  def package_in_empty_cache(*args)
    env = { "ZYL_VISTREL_CACHE" => File.join(@dir, "cache"), "ZYL_VISTREL_RUBIES" => nil }
    output = IO.popen(env, [SCRIPT, *args], err: %i[child out], &:read)
    [output, $?.success?]
  end

  HOSTS = { "2.7" => "SketchUp 2021, 2022, 2023", "3.2" => "SketchUp 2024 and later",
            "3.4" => "the SketchUp announced with Ruby 3.4" }.freeze

  def test_it_says_which_hosts_the_archive_serves_and_warns_of_each_it_does_not
    output, ok = package_in_empty_cache("--ruby", ABI, "--lib", LIB, "--output", File.join(@dir, "hosts.rbz"),
                                        @plugins, "tool_of_mine")
    assert ok, output
    lines = output.lines.map(&:chomp)
    HOSTS.each do |abi, hosts|
      if abi == ABI
        assert_includes lines, "serves #{hosts} (Ruby #{abi})"
      else
        how = abi == "3.2" ? "set it up from Ruby's release tarball: script/setup --ruby 3.2 --source " \
                             "ruby-3.2.x.tar.gz (see the README)" : "pack it with --ruby #{abi}"
        assert_includes lines, "warning: no binary for Ruby #{abi}: #{hosts} cannot load hosts.rbz; #{how}"
      end
    end
  end

  def test_asked_for_a_hosts_ruby_that_is_not_set_up_it_names_the_tarball_route
    output, ok = package_in_empty_cache("--ruby", "3.2", "--lib", LIB, "--output", File.join(@dir, "x.rbz"), @plugins)
    refute ok, output
    assert_equal "[package] error: unknown Ruby '3.2' (known: 2.7 3.1 3.3 3.4); Ruby 3.2 is the Ruby of SketchUp " \
                 "2024 and later: set it up from Ruby's release tarball: script/setup --ruby 3.2 --source " \
                 "ruby-3.2.x.tar.gz (see the README)\n", output
    refute File.exist?(File.join(@dir, "x.rbz"))
  end

  def test_a_plugin_with_a_lib_folder_of_its_own_is_refused
    FileUtils.mkdir_p(File.join(@plugins, "tool_of_mine", "lib"))
    output, ok = package("--output", File.join(@dir, "x.rbz"), @plugins, "tool_of_mine")
    refute ok, output
    assert_match(%r{tool_of_mine/lib is the package's place for the library}, output)
  end

  def test_a_name_without_its_root_file_is_refused
    output, ok = package("--output", File.join(@dir, "x.rbz"), @plugins, "other_tool")
    refute ok, output
    assert_match(%r{no .*/plugins/other_tool\.rb and .*/plugins/other_tool/}, output)
  end
end
