require "test_helper"
require "host_kit/host"
require "tmpdir"

# HostSim.install_plugin: a plug-in from its folder (either form) or from its archive,
# copied into the host's plug-ins folder without its tests, given the assembled library
# when it carries none, and loaded as the Extension Manager loads it. The plug-ins here
# load no library; the example plug-in's tests load it through the installer.
HostSim.start(version: "17.3.116")
# The host's plug-ins folder goes into a folder of this process's own, removed at the end.
ENV["HOST_KIT_WORK"] = Dir.mktmpdir("host-kit-work-")
Minitest.after_run { FileUtils.rm_rf(ENV["HOST_KIT_WORK"]) }

class InstallTest < Minitest::Test
  LIB = File.expand_path(ENV.fetch("ZV_LIB"))
  ABI = ENV.fetch("ZV_RUBY_ABI")
  ROOT_FILE = <<~RUBY.freeze
    require "sketchup.rb"
    require "extensions.rb"
    Sketchup.register_extension(SketchupExtension.new("%<name>s", "%<name>s/main"), true)
  RUBY

  def setup
    @dir = Dir.mktmpdir("host-kit-install-")
    @library = ENV["HOST_KIT_LIBRARY"]
    ENV["HOST_KIT_LIBRARY"] = LIB
    $installed = []
  end

  def teardown
    ENV["HOST_KIT_LIBRARY"] = @library
    FileUtils.rm_rf(@dir)
  end

  # A plug-in NAME in folder: its root file, NAME/main.rb that records its loading, and
  # tests beside it and inside its folder.
  def write_plugin(folder, name)
    files = { "#{name}.rb" => format(ROOT_FILE, name: name), "#{name}/main.rb" => "$installed << #{name.inspect}\n",
              "#{name}/parts/menu.rb" => "# the menu\n", "#{name}/test/main_test.rb" => "# a test\n",
              "test/root_test.rb" => "# a test\n" }
    files.each do |file, text|
      FileUtils.mkdir_p(File.dirname(File.join(folder, file)))
      File.write(File.join(folder, file), text)
    end
  end

  def library_files(name)
    ["#{name}/lib/zyl_vistrel.rb"] +
      Dir.glob("*/zyl_vistrel.so", base: File.join(LIB, "zyl_vistrel")).map { |f| "#{name}/lib/zyl_vistrel/#{f}" }
  end

  def test_a_folder_with_the_root_file_and_the_plugins_folder
    assert_equal File.join(File.realpath(ENV["HOST_KIT_WORK"]), "Plugins"), HostSim.plugins_folder
    write_plugin(File.join(@dir, "kit_one"), "kit_one")
    installed = HostSim.install_plugin(File.join(@dir, "kit_one"))
    assert_equal ["kit_one"], installed.names
    assert_equal [File.join(HostSim.plugins_folder, "kit_one.rb")], installed.root_files
    assert_equal (["kit_one.rb", "kit_one/main.rb", "kit_one/parts/menu.rb"] + library_files("kit_one")).sort,
                 installed.files.sort
    assert installed.library_added
    assert_includes library_files("kit_one"), "kit_one/lib/zyl_vistrel/#{ABI}/zyl_vistrel.so"
    refute File.exist?(File.join(HostSim.plugins_folder, "kit_one", "test")), "the tests stay behind"
    refute File.exist?(File.join(HostSim.plugins_folder, "test"))
    assert_equal ["kit_one"], $installed, "loaded: registered and loaded at start"
    assert_equal "kit_one/main", HostSim.extensions.last.extension_path
    assert HostSim.extensions.last.loaded?
    assert_equal File.binread(File.join(LIB, "zyl_vistrel.rb")),
                 File.binread(File.join(HostSim.plugins_folder, "kit_one", "lib", "zyl_vistrel.rb"))
  end

  def test_the_plugins_own_folder_with_its_root_file_beside_it
    write_plugin(@dir, "kit_two")
    installed = HostSim.install_plugin(File.join(@dir, "kit_two"), load: false)
    assert_equal ["kit_two"], installed.names
    assert_empty $installed, "copied only"
    assert File.file?(File.join(HostSim.plugins_folder, "kit_two", "parts", "menu.rb"))
    HostSim.load_plugins(HostSim.plugins_folder)
    assert_includes $installed, "kit_two"
  end

  def test_a_plugin_with_its_own_library_keeps_it
    write_plugin(@dir, "kit_three")
    FileUtils.mkdir_p(File.join(@dir, "kit_three", "lib"))
    File.write(File.join(@dir, "kit_three", "lib", "zyl_vistrel.rb"), "# my own copy\n")
    installed = HostSim.install_plugin(File.join(@dir, "kit_three"), load: false)
    refute installed.library_added
    assert_equal "# my own copy\n", File.read(File.join(HostSim.plugins_folder, "kit_three", "lib", "zyl_vistrel.rb"))
  end

  # The example's archive as script/package made it for this run: installed as it is.
  def test_an_archive_is_installed_as_it_is
    installed = HostSim.install_plugin(ENV.fetch("ZV_PACKAGE"), load: false)
    assert_equal ["zyl_vistrel_example"], installed.names
    assert_equal HostSim::ZipArchive.entries(ENV.fetch("ZV_PACKAGE")).map(&:name).reject { |n| n.end_with?("/") },
                 installed.files
    refute installed.library_added
    assert File.file?(File.join(HostSim.plugins_folder, "zyl_vistrel_example", "lib", "zyl_vistrel", ABI, "zyl_vistrel.so"))
  end

  def test_what_is_no_plugin_is_refused
    FileUtils.mkdir_p(File.join(@dir, "empty"))
    error = assert_raises(ArgumentError) { HostSim.install_plugin(File.join(@dir, "empty")) }
    assert_match(/holds no plug-in/, error.message)
    assert_raises(ArgumentError) { HostSim.install_plugin(File.join(@dir, "nothing_here")) }
    File.write(File.join(@dir, "broken.rbz"), "not a zip")
    assert_raises(HostSim::ZipArchive::Error) { HostSim.install_plugin(File.join(@dir, "broken.rbz")) }
    previous = ENV.delete("HOST_KIT_PLUGIN")
    assert_raises(ArgumentError) { HostSim.install_plugin }
  ensure
    ENV["HOST_KIT_PLUGIN"] = previous if previous
  end
end
