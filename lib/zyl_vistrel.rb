# Loads Zyl::Vistrel's binary for the running Ruby. A binary is built against one Ruby
# minor version (its C ABI, and the name of the Ruby DLL it imports), so the package
# holds one for each beside this file: zyl_vistrel/<major.minor>/zyl_vistrel.so.
# The binaries are 64-bit Windows DLLs: they load into any 64-bit Windows Ruby (the
# hosts' own, built with Visual Studio, and the mingw builds alike) and into no other.
#
# Defines Zyl::Vistrel::VERSION, the library's version: CMake's project version, which
# the build writes into its copy of this file (configure_file), and
# Zyl::Vistrel::LOADED_FROM, the folder of the loader that loaded it; all other names
# below are local to this file.
#
# Two plug-ins may each bring a copy. The copy loaded first serves them all (a later
# copy's binary finds the library started and stays out); a later copy of another
# version says so once on $stderr, naming both versions and both folders, since its
# plug-in then runs with the first one's. A copy of the same version stays silent.

zv_version = "@PROJECT_VERSION@"
unless RUBY_PLATFORM =~ /\Ax64-(mswin64.*|mingw32|mingw-ucrt)\z/
  raise LoadError, "Zyl::Vistrel #{zv_version} runs in 64-bit Windows Ruby only (x64-mswin64, " \
                   "x64-mingw32, x64-mingw-ucrt), not in Ruby #{RUBY_VERSION} for #{RUBY_PLATFORM}"
end

zv_abi = RUBY_VERSION[/\A\d+\.\d+/]
zv_dir = File.join(__dir__, "zyl_vistrel")
zv_binary = File.join(zv_dir, zv_abi, "zyl_vistrel.so")

unless File.file?(zv_binary)
  zv_have = (Dir.exist?(zv_dir) ? Dir.entries(zv_dir) : [])
            .select { |v| v =~ /\A\d+\.\d+\z/ && File.file?(File.join(zv_dir, v, "zyl_vistrel.so")) }
            .sort_by { |v| v.split(".").map(&:to_i) }
  raise LoadError, "Zyl::Vistrel has no binary for Ruby #{RUBY_VERSION} (#{RUBY_PLATFORM}) in #{zv_dir}; " +
                   (zv_have.empty? ? "it has none" : "it has binaries for Ruby #{zv_have.join(', ')}")
end

zv_first = defined?(Zyl::Vistrel::VERSION) && Zyl::Vistrel::VERSION
if zv_first && zv_first != zv_version
  zv_first_dir = defined?(Zyl::Vistrel::LOADED_FROM) ? Zyl::Vistrel::LOADED_FROM : "a folder it does not name"
  $stderr.puts "Zyl::Vistrel #{zv_version} in #{__dir__} is not the one in use: Zyl::Vistrel " \
               "#{zv_first} in #{zv_first_dir} was loaded first and serves every plug-in"
end

begin
  require zv_binary
rescue LoadError => e
  # Windows' loader refused the binary (Ruby's message is Windows' code and text, then
  # the path). A binary imports Ruby's C API from the DLL of the hosts' Ruby of its
  # version, by name, and only what that DLL exports.
  zv_digits = zv_abi.delete(".")
  zv_ruby_dll = zv_abi.start_with?("2.") ? "x64-msvcrt-ruby#{zv_digits}0.dll" : "x64-ucrt-ruby#{zv_digits}0.dll"
  zv_reason = case e.message
              when /\A126:/ then "a DLL it imports is not there (it is built to import Ruby from #{zv_ruby_dll})"
              when /\A127:/ then "a function it imports is missing from the DLL it imports it from " \
                                 "(it is built to import Ruby from #{zv_ruby_dll})"
              when /\A193:/ then "it is no 64-bit Windows DLL"
              else "see Windows' message"
              end
  raise LoadError, "Zyl::Vistrel #{zv_version}: Windows refused the binary #{zv_binary}, built for Ruby " \
                   "#{zv_abi}, in Ruby #{RUBY_VERSION} (#{RUBY_PLATFORM}): #{zv_reason}; Windows said: #{e.message}"
end
# A later copy of the library (another plug-in's) finds the first one's there.
unless Zyl::Vistrel.const_defined?(:VERSION, false)
  Zyl::Vistrel.const_set(:VERSION, zv_version.dup.freeze)
  Zyl::Vistrel.const_set(:LOADED_FROM, __dir__.dup.freeze)
end
