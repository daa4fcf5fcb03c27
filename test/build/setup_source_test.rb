# Runs with the Linux Ruby: script/setup --ruby X.Y --source PATH takes a Ruby release
# tarball into a cache (here an empty one of the test's own). It refuses what is no
# release tarball of that version before it copies or remembers anything; a release
# tarball it copies into the cache's src/ and remembers as a row that the other scripts
# then know, and builds it (here a tarball whose configure fails, so the build stops
# there). The cache's Wine prefixes are marked made, so that none is made.
require "minitest"
require "open3"
require "tmpdir"
require "fileutils"
require_relative "../support/test_helper"

class SetupSourceTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  SETUP = File.join(ROOT, "script", "setup")

  def setup
    @dir = Dir.mktmpdir("zyl-vistrel-source-")
    @cache = File.join(@dir, "cache")
    %w[wineprefix wineprefix-collector].each do |prefix|
      FileUtils.mkdir_p(File.join(@cache, prefix))
      FileUtils.touch(File.join(@cache, prefix, ".complete"))
    end
  end

  def teardown
    FileUtils.rm_rf(@dir)
  end

  # A tarball NAME of the folder TOP holding FILES (name => text); its path.
  def tarball(name, top, files)
    tree = File.join(@dir, "tree-#{name}")
    files.each do |file, text|
      path = File.join(tree, top, file)
      FileUtils.mkdir_p(File.dirname(path))
      File.write(path, text)
      File.chmod(0o755, path) if file == "configure"
    end
    path = File.join(@dir, name)
    assert system("tar", "-C", tree, "-czf", path, top), "tar made #{name}"
    path
  end

  def release_files(minitest: "5.99.0")
    { "configure" => "#!/bin/sh\necho 'configure of the test tarball: stops here'\necho \"arguments: $*\"\nexit 1\n",
      "gems/bundled_gems" => "power_assert 2.0.3 https://example.org\nminitest #{minitest} https://example.org\n" }
  end

  def run_setup(*args)
    Open3.capture3({ "ZYL_VISTREL_CACHE" => @cache, "ZYL_VISTREL_RUBIES" => nil }, SETUP, *args, stdin_data: "")
  end

  # What the scripts know in this cache: the output lines of SCRIPT run after env.sh.
  def known(script)
    out, err, status = Open3.capture3({ "ZYL_VISTREL_CACHE" => @cache, "ZYL_VISTREL_RUBIES" => nil }, "bash", "-c",
                                      "source #{ROOT}/script/lib/env.sh && #{script}")
    assert status.success?, err
    out.lines.map(&:chomp)
  end

  def known_rubies
    known('echo "$ZV_KNOWN_RUBIES"').first.split
  end

  def assert_nothing_remembered
    refute File.exist?(File.join(@cache, "rubies")), "no row remembered"
    assert_empty Dir[File.join(@cache, "src", "*")], "no tarball copied"
  end

  def test_a_tarball_that_is_no_single_ruby_folder_is_refused
    path = tarball("ruby-3.9.0.tar.gz", "ruby", release_files)
    _, err, status = run_setup("--ruby", "3.9", "--source", path)
    refute status.success?
    assert_match(/#{Regexp.escape(path)} holds 1 top entries \(ruby \), not one folder ruby-X\.Y\.Z\//, err)
    assert_nothing_remembered
  end

  def test_a_tarball_without_configure_is_refused
    path = tarball("ruby-3.9.0.tar.gz", "ruby-3.9.0", release_files.reject { |f, _| f == "configure" })
    _, err, status = run_setup("--ruby", "3.9", "--source", path)
    refute status.success?
    assert_match(/has no ruby-3\.9\.0\/configure: not a release tarball/, err)
    assert_nothing_remembered
  end

  def test_a_tarball_of_another_version_is_refused
    path = tarball("ruby-3.8.1.tar.gz", "ruby-3.8.1", release_files)
    _, err, status = run_setup("--ruby", "3.9", "--source", path)
    refute status.success?
    assert_match(/#{Regexp.escape(path)} is Ruby 3\.8\.1, not 3\.9$/, err)
    assert_nothing_remembered
  end

  def test_source_takes_one_ruby
    path = tarball("ruby-3.9.0.tar.gz", "ruby-3.9.0", release_files)
    _, err, status = run_setup("--ruby", "3.9", "--ruby", "3.1", "--source", path)
    refute status.success?
    assert_match(/error: --source takes one --ruby X\.Y$/, err)
    _, err, status = run_setup("--source", path)
    refute status.success?
    assert_match(/error: --source takes one --ruby X\.Y \(major\.minor\)$/, err)
    assert_nothing_remembered
  end

  def test_a_release_tarball_is_copied_remembered_and_built_as_the_others
    path = tarball("ruby-3.9.0.tar.gz", "ruby-3.9.0", release_files)
    before = known_rubies
    out, err, status = run_setup("--ruby", "3.9", "--source", path)
    refute status.success?, "the test tarball's configure fails:\n#{out}#{err}"
    assert_match(/Ruby 3\.9\.0: configure failed/, err)
    log = File.read(File.join(@cache, "logs", "ruby-3.9-build.log"))
    assert_includes log, "configure of the test tarball: stops here"
    # Its DLL under a name no host's Ruby has, as every Ruby here: the library's tests
    # reach it only through the build's stand-in for the host's DLL.
    assert_includes log.split, "--with-soname=x64-testbed-ruby390"

    assert FileUtils.identical?(path, File.join(@cache, "src", "ruby-3.9.0.tar.gz")), "the tarball is in src/"
    rows = File.readlines(File.join(@cache, "rubies"), chomp: true)
    assert_equal ["zv_ruby_row 3.9 ruby-3.9.0.tar.gz - 3.9.0 release minitest-5.99.0 configure=debugflags=-g0 " \
                  "configure=stack_protector=no install=HAVE_BASERUBY=no"], rows
    assert_equal before + ["3.9"], known_rubies, "every script now knows 3.9, the newest"
    tarball_in_cache, prefix, minitest =
      known('zv_use_ruby 3.9 && printf "%s\n" "$ZV_RUBY_TARBALL" "$ZV_RUBY_PREFIX" "$ZV_MINITEST_LIB"')
    assert_equal File.join(@cache, "src", "ruby-3.9.0.tar.gz"), tarball_in_cache
    assert_equal File.join(@cache, "ruby-3.9.0"), prefix
    assert_equal File.join(prefix, "lib/ruby/gems/3.9.0/gems/minitest-5.99.0/lib"), minitest

    # Given again, with another tarball of the same Ruby, the row is replaced, not added.
    again = tarball("ruby-3.9.0.tar.xz", "ruby-3.9.0", release_files(minitest: "5.98.0"))
    run_setup("--ruby", "3.9", "--source", again)
    rows = File.readlines(File.join(@cache, "rubies"), chomp: true)
    assert_equal 1, rows.size
    assert_match(/\Azv_ruby_row 3\.9 ruby-3\.9\.0\.tar\.xz - 3\.9\.0 release minitest-5\.98\.0 /, rows.first)
  end
end
