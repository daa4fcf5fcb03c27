# Runs with the Linux Ruby: reads the built DLLs' export and import tables.
require "minitest"
require "tmpdir"
require_relative "../support/test_helper"
require_relative "../support/readers/host_imports"

class DllShapeTest < Minitest::Test
  BUILD = ENV.fetch("ZV_BUILD", File.expand_path("../../build", __dir__))
  SYSTEM_DLLS = %w[kernel32.dll user32.dll gdi32.dll shell32.dll shlwapi.dll comctl32.dll
                   msvcrt.dll advapi32.dll].freeze

  def pe_dump(file)
    path = File.join(BUILD, file)
    assert File.exist?(path), "#{path} is built"
    `x86_64-w64-mingw32-objdump -p #{path}`.tap { assert $?.success? }
  end

  def exports(dump)
    table = dump[/\[Ordinal\/Name Pointer\] Table\n(.*?)(\n\n|\z)/m, 1].to_s
    table.scan(/\[\s*\d+\]\s+(\S+)/).flatten
  end

  def imports(dump)
    dump.scan(/DLL Name: (\S+)/).flatten.map(&:downcase)
  end

  def test_the_library_exports_only_its_entry_point
    dump = pe_dump("zyl_vistrel.so")
    assert_match(/file format pei-x86-64/, dump)
    assert_equal ["Init_zyl_vistrel"], exports(dump)
  end

  def test_every_extension_imports_only_system_dlls_and_ruby
    ["zyl_vistrel.so", "test/zyl_host_sim.so", "test/zyl_insides.so"].each do |file|
      found = imports(pe_dump(file))
      ruby, others = found.partition { |dll| dll.match?(/-ruby\d+\.dll\z/) }
      assert_equal 1, ruby.size, "#{file} imports one Ruby DLL: #{found}"
      assert_empty others - SYSTEM_DLLS, "#{file} imports only system DLLs"
    end
  end

  # The runner names the Ruby of this build (ZV_RUBY_ABI) and the lib folder all the
  # builds assemble their binaries in (ZV_LIB). The library imports the hosts' Ruby DLL
  # of that version (host_imports_test.rb holds it against the host's list).
  def test_the_ruby_dll_imported_is_the_hosts_of_this_builds_ruby
    ruby = imports(pe_dump("zyl_vistrel.so")).grep(/-ruby\d+\.dll\z/)
    assert_equal [HostImports.host_dll(ENV.fetch("ZV_RUBY_ABI"))], ruby
  end

  # A PE file's bytes with the COFF header's time stamp and the optional header's
  # checksum zeroed.
  def without_stamp(bytes)
    pe = bytes[0x3C, 4].unpack1("V")
    assert_equal "PE\0\0", bytes[pe, 4]
    bytes = bytes.dup
    bytes[pe + 8, 4] = "\0" * 4
    bytes[pe + 24 + 64, 4] = "\0" * 4
    bytes
  end

  def test_the_lib_folder_holds_this_build_and_the_loader
    lib = ENV.fetch("ZV_LIB")
    binary = File.join(lib, "zyl_vistrel", ENV.fetch("ZV_RUBY_ABI"), "zyl_vistrel.so")
    assert File.file?(binary), "#{binary} is assembled"
    # This build's binary, stripped of its symbol table and debug information (strip
    # writes the time it ran into the PE header, and the checksum changes with it).
    Dir.mktmpdir do |dir|
      stripped = File.join(dir, "zyl_vistrel.so")
      assert system("x86_64-w64-mingw32-strip", "--strip-all", "-o", stripped, File.join(BUILD, "zyl_vistrel.so"))
      assert without_stamp(File.binread(stripped)) == without_stamp(File.binread(binary)),
             "#{binary} is this build, stripped"
    end
    headers = `x86_64-w64-mingw32-objdump -h #{binary}`.tap { assert $?.success? }
    assert_match(/\.text/, headers)
    refute_match(/\.debug_/, headers, "no debug information")
    assert_equal [], `x86_64-w64-mingw32-nm #{binary} 2>&1`.lines.grep(/ [TtDd] /), "no symbol table"
    assert_equal ["Init_zyl_vistrel"], exports(`x86_64-w64-mingw32-objdump -p #{binary}`), "the export stays"
    # The checkout's loader with the project's version written in.
    root = File.expand_path("../..", __dir__)
    version = File.read(File.join(root, "CMakeLists.txt"))[/^project\(zyl_vistrel VERSION (\d+\.\d+\.\d+)/, 1]
    assert version, "CMakeLists.txt gives the project a version"
    loader = File.read(File.join(root, "lib", "zyl_vistrel.rb"))
    assert_includes loader, '"@PROJECT_VERSION@"'
    assert_equal loader.sub('"@PROJECT_VERSION@"', %("#{version}")), File.read(File.join(lib, "zyl_vistrel.rb"))
  end
end
