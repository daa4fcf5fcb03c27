# Runs with the Linux Ruby, with the 3.3 build: the binary for the hosts of 2024 on
# (Ruby 3.2), which an author builds from Ruby's release tarball (script/setup --ruby
# 3.2 --source), imports the host's x64-ucrt-ruby320.dll and only what it exports. No
# Ruby 3.2 is built here: a made-up one stands in, 3.3's headers and import library
# under 3.2's version, and the project is configured and built against it as against
# any Ruby that set-up built.
require "minitest"
require "open3"
require "tmpdir"
require "fileutils"
require_relative "../support/test_helper"
require_relative "../support/readers/host_imports"

class Ruby32RouteTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  ABI = ENV.fetch("ZV_RUBY_ABI")

  def ruby_prefix(abi)
    out, err, status = Open3.capture3("bash", "-c", "source #{ROOT}/script/lib/env.sh && zv_use_ruby #{abi} && " \
                                                    'echo "$ZV_RUBY_PREFIX"')
    assert status.success?, err
    out.chomp
  end

  # A Ruby 3.2 prefix made of 3.3's headers and import library.
  def made_up_ruby32(real, dir)
    include = File.join(dir, "include", "ruby-3.2.0")
    FileUtils.mkdir_p(File.dirname(include))
    FileUtils.cp_r(File.join(real, "include", "ruby-3.3.0"), include)
    version = File.join(include, "ruby", "version.h")
    File.write(version, File.read(version).sub(/^(#define RUBY_API_VERSION_MINOR) 3$/, '\1 2'))
    FileUtils.mkdir_p(File.join(dir, "lib"))
    FileUtils.cp(File.join(real, "lib", "libx64-testbed-ruby330.dll.a"), File.join(dir, "lib", "libx64-testbed-ruby320.dll.a"))
    dir
  end

  def test_a_binary_built_for_ruby_3_2_imports_the_hosts_dll_and_list
    skip "builds from 3.3's headers: runs with the 3.3 build" unless ABI == "3.3"
    Dir.mktmpdir("zyl-vistrel-3.2-") do |dir|
      prefix = made_up_ruby32(ruby_prefix("3.3"), File.join(dir, "ruby"))
      build = File.join(dir, "build")
      lib = File.join(dir, "lib")
      out, status = Open3.capture2e("cmake", "-S", ROOT, "-B", build,
                                    "-DCMAKE_TOOLCHAIN_FILE=#{ROOT}/cmake/mingw-w64-x86_64.cmake",
                                    "-DZYL_RUBY_PREFIX=#{prefix}", "-DZYL_LIB_DIR=#{lib}", "-DZYL_BUILD_HOST_SIMULATOR=OFF")
      assert status.success?, out
      assert_match(/^-- Ruby 3\.2: /, out)
      out, status = Open3.capture2e("cmake", "--build", build, "--target", "zyl_vistrel_lib", "-j4")
      assert status.success?, out
      binary = File.join(lib, "zyl_vistrel", "3.2", "zyl_vistrel.so")
      assert_equal [], HostImports.shortfalls(binary, "3.2")
      assert_includes HostImports.imports(binary).keys, "x64-ucrt-ruby320.dll"
    end
  end
end
