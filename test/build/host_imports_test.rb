# Runs with the Linux Ruby: every binary in the lib folder (what script/package ships)
# imports Ruby's C API from the DLL of the hosts' Ruby of its version, by that DLL's
# name, and only what that DLL exports; everything else it imports from Windows' own
# DLLs. The check is shown to catch the binaries of test/refused_binaries, and the
# build's stand-in for the host's DLL (host-ruby/) to be the host's name and list.
require "minitest"
require_relative "../support/test_helper"
require_relative "../support/readers/host_imports"

class HostImportsTest < Minitest::Test
  BUILD = ENV.fetch("ZV_BUILD", File.expand_path("../../build", __dir__))
  LIB = ENV.fetch("ZV_LIB", File.join(BUILD, "lib"))
  ABI = ENV.fetch("ZV_RUBY_ABI")

  def test_every_shipped_binary_imports_only_what_the_hosts_ruby_dll_of_its_version_exports
    binaries = Dir.glob(File.join(LIB, "zyl_vistrel", "*", "zyl_vistrel.so"))
    assert_includes binaries, File.join(LIB, "zyl_vistrel", ABI, "zyl_vistrel.so")
    binaries.each do |binary|
      abi = File.basename(File.dirname(binary))
      assert_equal [], HostImports.shortfalls(binary, abi), binary
      assert_includes HostImports.imports(binary).keys, HostImports.host_dll(abi), binary
    end
  end

  def test_the_dll_names_are_the_hosts
    { "2.7" => "x64-msvcrt-ruby270.dll", "3.1" => "x64-ucrt-ruby310.dll", "3.2" => "x64-ucrt-ruby320.dll",
      "3.4" => "x64-ucrt-ruby340.dll" }.each { |abi, dll| assert_equal dll, HostImports.host_dll(abi) }
    assert_equal 2432, HostImports.host_exports("2.7").size
    assert_equal 2756, HostImports.host_exports("3.3").size
    refute_includes HostImports.host_exports("3.3"), "Sleep"
    assert_includes HostImports.host_exports("2.7"), "rb_define_module_function"
  end

  def refused(kind)
    path = File.join(BUILD, "test", "refused", kind, "zyl_vistrel.so")
    assert File.file?(path), "#{path} is built"
    path
  end

  def test_it_names_a_windows_function_imported_through_rubys_dll
    assert_equal ["imports from #{HostImports.host_dll(ABI)} what the host's DLL does not export: Sleep"],
                 HostImports.shortfalls(refused("sleep"), ABI)
  end

  def test_it_names_a_ruby_dll_of_another_c_runtime
    digits = ABI.delete(".")
    other = ABI.start_with?("2.") ? "x64-ucrt-ruby#{digits}0.dll" : "x64-msvcrt-ruby#{digits}0.dll"
    assert_equal ["imports Ruby from #{other}; the host of Ruby #{ABI} loads #{HostImports.host_dll(ABI)}"],
                 HostImports.shortfalls(refused("dll_name"), ABI)
  end

  def test_the_tests_own_extensions_import_the_ruby_built_here_which_no_host_has
    %w[test/zyl_insides.so test/zyl_host_sim.so].each do |file|
      rubies = HostImports.imports(File.join(BUILD, file)).keys.grep(/ruby\d+\.dll\z/)
      assert_equal ["x64-testbed-ruby#{ABI.delete('.')}0.dll"], rubies, file
    end
  end

  def test_the_stand_in_for_the_hosts_dll_has_its_name_and_exports_its_list_forwarded
    stand_in = File.join(BUILD, "host-ruby", HostImports.host_dll(ABI))
    assert File.file?(stand_in), "#{stand_in} is built"
    dump = `x86_64-w64-mingw32-objdump -p #{stand_in}`
    forwards = dump.scan(/Forwarder RVA -- ([\w-]+)\.(\w+)$/)
    assert_equal HostImports.host_exports(ABI).sort, forwards.map(&:last).sort
    assert_equal ["x64-testbed-ruby#{ABI.delete('.')}0"], forwards.map(&:first).uniq
    refute_match(/DLL Name:/, dump, "it imports nothing")
  end
end
