# Installing a plug-in into the simulated host as its Extension Manager does: from an
# .rbz (a zip archive) or from the plug-in's folder, into the host's plug-ins folder,
# and loading it as the host loads a plug-in at start.
require "fileutils"
require "tmpdir"
require "host_kit/host_zip"

module HostSim
  # A plug-in installed with {HostSim.install_plugin}.
  # @!attribute [r] names
  #   @return [Array<String>] the names of its root files, without ".rb" (one for a
  #     plug-in of one root file and its folder)
  # @!attribute [r] root_files
  #   @return [Array<String>] its root files in the plug-ins folder, as loaded
  # @!attribute [r] files
  #   @return [Array<String>] every file installed, relative to the plug-ins folder
  # @!attribute [r] library_added
  #   @return [Boolean] whether the installer put the library (HOST_KIT_LIBRARY) into it
  InstalledPlugin = Struct.new(:names, :root_files, :files, :library_added)

  # What the plug-in's folder must not take along into the host: its tests.
  NOT_INSTALLED = %w[test].freeze

  class << self
    # The host's plug-ins folder, where {install_plugin} puts plug-ins: "Plugins" in
    # the folder HOST_KIT_WORK names (script/test-plugin gives each test process a
    # fresh one), or in a new temporary folder.
    # @return [String]
    def plugins_folder
      @plugins_folder ||= begin
        work = ENV["HOST_KIT_WORK"].to_s
        work = Dir.mktmpdir("host-kit-") if work.empty?
        folder = File.join(File.expand_path(work), "Plugins")
        FileUtils.mkdir_p(folder)
        File.realpath(folder)
      end
    end

    # The assembled library that {install_plugin} gives a plug-in that carries none: the
    # folder HOST_KIT_LIBRARY names (script/test-plugin sets it to the build's
    # lib folder: the loader zyl_vistrel.rb and zyl_vistrel/<X.Y>/zyl_vistrel.so).
    # @return [String, nil] nil when HOST_KIT_LIBRARY is not set
    def library_folder
      folder = ENV["HOST_KIT_LIBRARY"].to_s
      folder.empty? ? nil : File.expand_path(folder)
    end

    # Installs a plug-in into the host's plug-ins folder ({plugins_folder}) and loads it,
    # as the Extension Manager's "Install Extension" does: its root files are required
    # (with the plug-ins folder on the load path), so that each registers its extension,
    # which loads at once when it asks to.
    #
    # The plug-in comes as
    # - an .rbz (or .zip) archive: its entries, as they are;
    # - a folder holding the plug-in's root file NAME.rb and its folder NAME/ (and
    #   perhaps a test/ folder, which stays behind);
    # - the plug-in's folder NAME/ itself, with its root file NAME.rb beside it.
    # From a folder, NAME/test/ stays behind, and a plug-in whose folder carries no
    # library (no NAME/lib/zyl_vistrel.rb) gets the assembled one of {library_folder}
    # in NAME/lib/, as script/package packs it.
    # @example
    #   HostSim.start(version: "17.3.116")
    #   HostSim.install_plugin                              # the runner's plug-in
    #   HostSim.install_plugin("build/my_plugin.rbz")
    #   HostSim.install_plugin(File.expand_path("..", __dir__))
    # @param source [String, nil] the archive or folder; nil: the plug-in
    #   script/test-plugin runs the tests of (HOST_KIT_PLUGIN)
    # @param load [Boolean] false: only copy it in (HostSim.load_plugins then loads
    #   every plug-in as the host does at start)
    # @return [InstalledPlugin]
    # @raise [ArgumentError] without a source, or for one that holds no plug-in
    # @raise [RuntimeError] before HostSim.start
    # @raise [HostSim::ZipArchive::Error] for a broken archive
    def install_plugin(source = nil, load: true)
      raise "start the host (HostSim.start) before installing a plug-in" unless @config
      source ||= ENV["HOST_KIT_PLUGIN"].to_s
      raise ArgumentError, "install_plugin needs a plug-in's folder or archive (or HOST_KIT_PLUGIN)" if source.empty?
      source = File.expand_path(source)
      folder = plugins_folder
      installed =
        if File.file?(source) then install_archive(source, folder)
        elsif File.directory?(source) then install_folder(source, folder)
        else raise ArgumentError, "no plug-in at #{source}"
        end
      if load
        $LOAD_PATH.push(folder) unless $LOAD_PATH.include?(folder)
        installed.root_files.each { |file| require file }
      end
      installed
    end

    # A file of an installed plug-in as its author has it: the installed copy's path
    # turned into the path of the file it was copied from, when that file is there (the
    # library the installer added has none).
    # @param path [String] a path, as a backtrace line starts with it
    # @return [String] the author's path, or the path itself
    def source_path(path)
      installed_sources.each do |copy, source|
        next unless path.start_with?(copy)
        original = source + path[copy.size..-1]
        return original if copy.end_with?("/") ? File.file?(original.sub(/:\d+(:.*)?\z/, "")) : true
      end
      path
    end

    private

    # Installed path (a root file, or a folder ending in "/") => the author's path.
    def installed_sources
      @installed_sources ||= {}
    end

    def install_archive(archive, folder)
      files = ZipArchive.extract(archive, folder)
      roots = files.select { |f| !f.include?("/") && f.end_with?(".rb") }.sort
      raise ArgumentError, "#{archive} holds no root .rb file" if roots.empty?
      InstalledPlugin.new(roots.map { |f| File.basename(f, ".rb") }, roots.map { |f| File.join(folder, f) },
                          files, false)
    end

    def install_folder(source, folder)
      base, names = plugin_pairs(source)
      files = []
      added = false
      names.each do |name|
        installed_sources[File.join(folder, "#{name}.rb")] = File.join(base, "#{name}.rb")
        installed_sources[File.join(folder, name, "")] = File.join(base, name, "")
        FileUtils.cp(File.join(base, "#{name}.rb"), folder)
        files << "#{name}.rb"
        target = File.join(folder, name)
        FileUtils.rm_rf(target)
        FileUtils.mkdir_p(target)
        Dir.children(File.join(base, name)).sort.each do |child|
          next if NOT_INSTALLED.include?(child)
          FileUtils.cp_r(File.join(base, name, child), target)
        end
        added |= add_library(target)
        files.concat(Dir.glob("**/*", base: target).reject { |f| File.directory?(File.join(target, f)) }
                        .map { |f| "#{name}/#{f}" }.sort)
      end
      InstalledPlugin.new(names, names.map { |n| File.join(folder, "#{n}.rb") }, files, added)
    end

    # The folder holding the plug-in's root files and folders, and their names.
    def plugin_pairs(source)
      names = Dir.glob(File.join(source, "*.rb")).map { |f| File.basename(f, ".rb") }
                 .select { |n| File.directory?(File.join(source, n)) }.sort
      return [source, names] unless names.empty?
      parent = File.dirname(source)
      name = File.basename(source)
      return [parent, [name]] if File.file?(File.join(parent, "#{name}.rb"))
      raise ArgumentError, "#{source} holds no plug-in: no NAME.rb with a folder NAME/ beside it, " \
                           "in it or beside it"
    end

    # A plug-in's folder without the library gets the assembled one in its lib/.
    def add_library(target)
      return false if File.file?(File.join(target, "lib", "zyl_vistrel.rb"))
      library = library_folder
      return false unless library && File.file?(File.join(library, "zyl_vistrel.rb"))
      lib = File.join(target, "lib")
      FileUtils.mkdir_p(File.join(lib, "zyl_vistrel"))
      FileUtils.cp(File.join(library, "zyl_vistrel.rb"), lib)
      Dir.glob(File.join(library, "zyl_vistrel", "*", "zyl_vistrel.so")).each do |binary|
        version = File.basename(File.dirname(binary))
        FileUtils.mkdir_p(File.join(lib, "zyl_vistrel", version))
        FileUtils.cp(binary, File.join(lib, "zyl_vistrel", version))
      end
      true
    end
  end
end
