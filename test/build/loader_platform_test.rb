# Runs with the Linux Ruby: the assembled loader, required where no Windows Ruby runs,
# refuses with its own LoadError naming this Ruby's platform, before it touches a
# binary (which would otherwise fail as a file of the wrong format).
require "minitest"
require_relative "../support/test_helper"

class LoaderPlatformTest < Minitest::Test
  LIB = ENV.fetch("ZV_LIB", File.expand_path("../../build/lib", __dir__))
  ABI = RUBY_VERSION[/\A\d+\.\d+/]

  def test_a_ruby_that_is_not_64_bit_windows_gets_a_load_error_naming_its_platform
    loader = File.join(LIB, "zyl_vistrel.rb")
    assert File.file?(loader), "#{loader} is assembled"
    version = File.read(loader)[/^zv_version = "([^"]+)"/, 1]
    assert_match(/\A\d+\.\d+\.\d+\z/, version, "the build wrote its version into the loader")
    error = assert_raises(LoadError) { require loader }
    assert_equal "Zyl::Vistrel #{version} runs in 64-bit Windows Ruby only (x64-mswin64, x64-mingw32, " \
                 "x64-mingw-ucrt), not in Ruby #{RUBY_VERSION} for #{RUBY_PLATFORM}", error.message
    refute defined?(Zyl::Vistrel), "nothing of the library was defined"
    refute($LOADED_FEATURES.any? { |f| f.end_with?("zyl_vistrel.so") }, "no binary was loaded")
  end
end
