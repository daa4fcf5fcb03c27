# Runs with the Linux Ruby, starting this build's Windows Ruby under Wine: the binary
# that script/package put into the archive, taken from it, loads and starts through the
# build's stand-in for the host's Ruby DLL (the host's name and export list), with no
# import that Wine's loader could not bind; the binaries of test/refused_binaries are
# refused. Windows' loader refuses a binary that imports a function its DLL lacks;
# Wine's binds a stub in its place and says so on stderr (with warnings of its module
# channel on), which this test takes as the refusal.
require "minitest"
require "open3"
require "tmpdir"
require "fileutils"
require_relative "../support/test_helper"
require_relative "../support/readers/host_imports"

class HostLoadTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  BUILD = ENV.fetch("ZV_BUILD", File.expand_path("../../build", __dir__))
  LIB = ENV.fetch("ZV_LIB", File.join(BUILD, "lib"))
  ABI = ENV.fetch("ZV_RUBY_ABI")
  PACKAGE = ENV.fetch("ZV_TEST_PACKAGE", File.join(File.dirname(BUILD), "zyl_vistrel_example.rbz"))
  VERSION = File.read(File.join(LIB, "zyl_vistrel.rb"))[/^zv_version = "([^"]+)"/, 1]

  def setup
    @dir = Dir.mktmpdir("zyl-vistrel-load-")
  end

  def teardown
    FileUtils.rm_rf(@dir)
  end

  # A package of the loader and BYTES as this Ruby's binary; the paths of its loader and
  # binary.
  def package(bytes)
    binary = File.join(@dir, "zyl_vistrel", ABI, "zyl_vistrel.so")
    FileUtils.mkdir_p(File.dirname(binary))
    File.binwrite(binary, bytes)
    FileUtils.cp(File.join(LIB, "zyl_vistrel.rb"), @dir)
    [File.join(@dir, "zyl_vistrel.rb"), binary]
  end

  # Requires LOADER in a simulated host: the line the Windows side printed, and the
  # lines of Wine's loader about what it could not find. Its output goes to files, not
  # pipes: a wineserver or desktop process the run starts would hold a pipe open.
  def load_in_host(loader)
    script = "source #{ROOT}/script/lib/env.sh && zv_use_ruby #{ABI} && " \
             "zv_run_ruby --timeout 120 #{ROOT}/test/support/helpers/load_in_host.rb Z:#{loader}"
    out_file = File.join(@dir, "out.txt")
    err_file = File.join(@dir, "err.txt")
    pid = Process.spawn({ "WINEDEBUG" => "-all,err+module,warn+module" }, "bash", "-c", script,
                        in: File::NULL, out: out_file, err: err_file)
    Process.wait(pid)
    out = File.read(out_file)
    err = File.read(err_file)
    assert $?.success?, "the Windows Ruby ran: #{out}\n#{err[-3000..] || err}"
    [out[/^ZV-LOAD .*/].to_s.chomp, err.lines.grep(/No implementation for|err:module/).map(&:strip)]
  end

  def test_the_packaged_binary_loads_and_starts_in_a_ruby_whose_dll_is_the_hosts
    entry = "zyl_vistrel_example/lib/zyl_vistrel/#{ABI}/zyl_vistrel.so"
    bytes, err, status = Open3.capture3("unzip", "-p", PACKAGE, entry, binmode: true)
    assert status.success?, "#{PACKAGE} holds #{entry}: #{err}"
    assert_equal File.binread(File.join(LIB, "zyl_vistrel", ABI, "zyl_vistrel.so")), bytes, "the lib folder's bytes"
    loader, = package(bytes)
    assert_equal ["ZV-LOAD loaded", []], load_in_host(loader)
  end

  def refused(kind)
    File.binread(File.join(BUILD, "test", "refused", kind, "zyl_vistrel.so"))
  end

  def test_a_windows_function_through_rubys_dll_is_what_the_loader_cannot_bind
    loader, binary = package(refused("sleep"))
    line, unbound = load_in_host(loader)
    assert_equal "ZV-LOAD loaded", line, "Wine goes on where Windows stops"
    assert_equal 1, unbound.size, unbound.join("\n")
    assert_match(/No implementation for #{Regexp.escape(HostImports.host_dll(ABI))}\.Sleep imported from .*#{Regexp.escape(File.basename(File.dirname(binary)))}/i,
                 unbound.first)
  end

  def test_a_ruby_dll_no_host_has_is_refused_with_the_loaders_load_error
    loader, binary = package(refused("dll_name"))
    line, unbound = load_in_host(loader)
    prefix = "ZV-LOAD refused Zyl::Vistrel #{VERSION}: Windows refused the binary Z:#{binary}, built for Ruby #{ABI}, " \
             "in Ruby #{ABI}."
    assert line.start_with?(prefix), "#{line}\n  starts with\n#{prefix}"
    assert_includes line, "(x64-mingw32): a DLL it imports is not there (it is built to import Ruby from " \
                          "#{HostImports.host_dll(ABI)}); Windows said: 126: "
    assert_match(/not found/, unbound.join("\n"))
  end
end
