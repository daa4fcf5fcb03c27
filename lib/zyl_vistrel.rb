# Loads Zyl::Vistrel's binary for the running Ruby. A binary is built against one Ruby
# minor version (its C ABI, and the name of the Ruby DLL it imports), so the package
# holds one for each beside this file: zyl_vistrel/<major.minor>/zyl_vistrel.so.
#
# Defines nothing of its own; all names below are local to this file.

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

require zv_binary
