require "test_helper"
require "host_kit/host"
require "api"
require "observers"
require "tmpdir"
require "fileutils"

# The package as a plug-in gets it: lib/zyl_vistrel.rb and a binary for each Ruby in
# lib/zyl_vistrel/<major.minor>/. The runner names the assembled lib folder (ZV_LIB)
# and the Ruby it runs (ZV_RUBY_ABI).
LIB = File.expand_path(ENV.fetch("ZV_LIB"))
ABI = ENV.fetch("ZV_RUBY_ABI")

HostSim.start(version: "17.3.116")
$LOAD_PATH.unshift(LIB)
LOADED = require "zyl_vistrel"

class LoaderTest < Minitest::Test
  def binaries_loaded
    $LOADED_FEATURES.select { |f| File.basename(f) == "zyl_vistrel.so" }
  end

  def test_the_loader_loads_the_binary_of_the_running_ruby
    assert RUBY_VERSION.start_with?("#{ABI}."), "runs on Ruby #{ABI}, not #{RUBY_VERSION}"
    assert LOADED
    assert_includes $LOADED_FEATURES, File.join(LIB, "zyl_vistrel.rb")
    assert_equal [File.join(LIB, "zyl_vistrel", ABI, "zyl_vistrel.so")], binaries_loaded
    refute require("zyl_vistrel"), "loaded once"
  end

  def test_the_library_it_loaded_is_started_in_the_host
    assert_equal (Api::SUBMODULES + %i[VERSION LOADED_FROM]).sort, Zyl::Vistrel.constants.sort
    assert_equal LIB, Zyl::Vistrel::LOADED_FROM
    assert Zyl::Vistrel::LOADED_FROM.frozen?
    assert_equal "hangul", Zyl::Vistrel::Keyboard.get_key_name(0x15)
    observer = Observers::Recorder.new(:o, :swo_on_viewport_size)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    HostSim.send_message(HostSim.view, Win32::WM_SIZE, 0, HostSim::Input.point(12, 34))
    assert_equal [[:swo_on_viewport_size, [12, 34]]], Observers.events(:o)
  ensure
    Zyl::Vistrel::Sketchup.remove_observer(observer) if observer
  end

  # A copy of the loader in a folder of its own, with `binaries` (versions holding a
  # zyl_vistrel.so) and `empty` (version folders without one); the block gets the
  # loader's path and the binaries' folder as the loader names it.
  def with_package(binaries: [], empty: [])
    Dir.mktmpdir do |dir|
      FileUtils.cp(File.join(LIB, "zyl_vistrel.rb"), dir)
      binaries.each do |version|
        FileUtils.mkdir_p(File.join(dir, "zyl_vistrel", version))
        File.write(File.join(dir, "zyl_vistrel", version, "zyl_vistrel.so"), "not loaded")
      end
      empty.each { |version| FileUtils.mkdir_p(File.join(dir, "zyl_vistrel", version)) }
      yield File.join(dir, "zyl_vistrel.rb"), File.join(File.realpath(dir), "zyl_vistrel")
    end
  end

  def test_without_a_binary_for_this_ruby_it_names_this_ruby_and_the_versions_it_has
    # Versions no Ruby here runs (9.8 sorts before 10.1 by number, after it as text).
    with_package(binaries: %w[10.1 2.6 latest 9.8 1.9], empty: [ABI, "4.0"]) do |loader, folder|
      before = binaries_loaded
      assert_raises_with(LoadError,
                         "Zyl::Vistrel has no binary for Ruby #{RUBY_VERSION} (#{RUBY_PLATFORM}) " \
                         "in #{folder}; it has binaries for Ruby 1.9, 2.6, 9.8, 10.1") do
        require loader
      end
      assert_equal before, binaries_loaded
      refute_includes $LOADED_FEATURES, loader
      assert_raises(LoadError) { require loader }
    end
  end

  def test_it_gives_the_version_of_the_cmake_project
    project = File.read(File.join(__dir__, "..", "..", "CMakeLists.txt"))[/^project\(zyl_vistrel VERSION (\S+)/, 1]
    assert_match(/\A\d+\.\d+\.\d+\z/, project)
    assert_equal project, Zyl::Vistrel::VERSION
    assert Zyl::Vistrel::VERSION.frozen?
  end

  # Runs the loader at `loader` as if Ruby's platform were `platform`: in a module of its
  # own, where RUBY_PLATFORM is that name. The LoadError it raised, or nil.
  def load_as(platform, loader)
    scope = Module.new
    scope.const_set(:RUBY_PLATFORM, platform)
    scope.module_eval(File.read(loader), loader)
    nil
  rescue LoadError => e
    e
  end

  ACCEPTED_PLATFORMS = %w[x64-mswin64_140 x64-mswin64_100 x64-mswin64 x64-mingw32 x64-mingw-ucrt].freeze
  REFUSED_PLATFORMS = %w[x86_64-linux i386-mswin32_140 i386-mingw32 x86-mingw32 x64-mingw32x aarch64-mingw-ucrt
                         arm64-darwin22 universal.x86_64-darwin23 x86_64-cygwin].freeze

  def test_it_goes_on_to_its_binary_on_every_64_bit_windows_ruby
    with_package do |loader, folder|
      ACCEPTED_PLATFORMS.each do |platform|
        error = load_as(platform, loader)
        assert_equal "Zyl::Vistrel has no binary for Ruby #{RUBY_VERSION} (#{platform}) in #{folder}; it has none",
                     error && error.message, platform
      end
    end
  end

  def test_on_any_other_platform_it_refuses_naming_the_platform_before_it_looks_for_a_binary
    with_package(binaries: [ABI]) do |loader, _folder|
      before = binaries_loaded
      REFUSED_PLATFORMS.each do |platform|
        error = load_as(platform, loader)
        assert_equal "Zyl::Vistrel #{Zyl::Vistrel::VERSION} runs in 64-bit Windows Ruby only (x64-mswin64, " \
                     "x64-mingw32, x64-mingw-ucrt), not in Ruby #{RUBY_VERSION} for #{platform}",
                     error && error.message, platform
      end
      assert_equal before, binaries_loaded
    end
  end

  def test_without_any_binary_it_says_it_has_none
    with_package do |loader, folder|
      assert_raises_with(LoadError, "Zyl::Vistrel has no binary for Ruby #{RUBY_VERSION} " \
                                    "(#{RUBY_PLATFORM}) in #{folder}; it has none") { require loader }
    end
  end
end
