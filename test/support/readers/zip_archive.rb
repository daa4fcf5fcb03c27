# The zip reader is the host kit's (HostSim::ZipArchive, host_kit/ruby/host_zip.rb); the
# tests know it by its old name.
require_relative "../../../host_kit/ruby/host_zip"
ZipArchive = HostSim::ZipArchive unless defined?(ZipArchive)
