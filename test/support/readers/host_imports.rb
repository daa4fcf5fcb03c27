# A Windows binary's imports (x86_64-w64-mingw32-objdump -p, on the Linux side) held
# against what the host's Ruby DLL of the binary's Ruby version is named and exports
# (cmake/host_ruby/, copied from the lists the host's maker publishes).
require "set"
require "shellwords"

module HostImports
  LISTS = File.expand_path("../../../cmake/host_ruby", __dir__)
  # DLLs that every 64-bit Windows 10 and 11 carries, in its system folder.
  WINDOWS_DLLS = %w[kernel32 user32 gdi32 shell32 shlwapi comctl32 msvcrt advapi32 ole32 oleaut32 ntdll
                    version dwmapi uxtheme imm32 comdlg32].map { |name| "#{name}.dll" }.freeze

  module_function

  # The DLL the host of Ruby ABI ("2.7", "3.3") loads.
  def host_dll(abi)
    digits = abi.delete(".")
    abi.start_with?("2.") ? "x64-msvcrt-ruby#{digits}0.dll" : "x64-ucrt-ruby#{digits}0.dll"
  end

  # The symbols that DLL exports: 2.7's list for Ruby 2.x, 3.2's for every 3.x (the one
  # 3.x list published).
  def host_exports(abi)
    list = abi.start_with?("2.") ? "x64-msvcrt-ruby270.dll.exports" : "x64-ucrt-ruby320.dll.exports"
    File.readlines(File.join(LISTS, list), chomp: true).to_set
  end

  # { dll name in lower case => [symbol, ...] } of the binary at PATH.
  def imports(path)
    dump = `x86_64-w64-mingw32-objdump -p #{path.shellescape} 2>&1`
    raise "objdump -p #{path} failed: #{dump}" unless $?.success?

    table = {}
    current = nil
    dump.each_line do |line|
      if (name = line[/^\s*DLL Name: (\S+)/, 1])
        current = table[name.downcase] = []
      elsif current && line =~ /^\s*\h+\s+\d+\s+(\S+)\s*$/
        current << Regexp.last_match(1)
      elsif line.strip.empty? || line =~ /^\S/
        current = nil unless line =~ /^\s*vma:/
      end
    end
    table
  end

  # What keeps the host of Ruby ABI from loading the binary at PATH: one sentence each.
  def shortfalls(path, abi)
    table = imports(path)
    want = host_dll(abi)
    rubies, others = table.keys.partition { |dll| dll =~ /ruby\d+\.dll\z/ }
    found = []
    found << "imports Ruby from #{rubies.empty? ? 'no DLL' : rubies.join(', ')}; the host of Ruby #{abi} loads #{want}" unless rubies == [want]
    exports = host_exports(abi)
    rubies.each do |dll|
      missing = table[dll].reject { |symbol| exports.include?(symbol) }
      found << "imports from #{dll} what the host's DLL does not export: #{missing.sort.join(', ')}" unless missing.empty?
    end
    strange = others - WINDOWS_DLLS
    found << "imports DLLs that Windows does not carry: #{strange.sort.join(', ')}" unless strange.empty?
    found
  end
end
