require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "observers"
require "host_kit/host_zip"
require "fileutils"

# The example plug-in as a user installs it: the archive that script/package built
# (the runner names it, ZV_PACKAGE, and the Rubies it holds binaries for,
# ZV_PACKAGED_RUBIES), unpacked into a plug-ins folder, which the simulated host loads
# at start. The plug-in loads the library through the loader it carries. The plug-ins
# folder is beside the archive, one per Ruby, and made anew by each run (the loaded
# binary cannot be deleted before the process ends).
PACKAGE = File.expand_path(ENV.fetch("ZV_PACKAGE"))
PACKAGED_RUBIES = ENV.fetch("ZV_PACKAGED_RUBIES").split
ABI = ENV.fetch("ZV_RUBY_ABI")
LIB = File.expand_path(ENV.fetch("ZV_LIB"))
ROOT = File.expand_path("../..", __dir__)
plugins = File.join(File.dirname(PACKAGE), "plugins-#{ABI}")
FileUtils.rm_rf(plugins)
FileUtils.mkdir_p(plugins)
PLUGINS = File.realpath(plugins)

# One container hidden at start: leaving full screen must leave it so.
HostSim.start(version: "17.3.116", pages: %w[Front Top], containers: [2, 0, { toolbars: 1, visible: false }, 1])
# The user gave the example's menu item a shortcut.
HostSim.configure(shortcuts: HostSim.config[:shortcuts] + ["F11\tExtensions/Zyl::Vistrel Example/Full Screen"])
UNPACKED = HostSim::ZipArchive.extract(PACKAGE, PLUGINS)
LOADED = HostSim.load_plugins(PLUGINS)

class ExamplePluginTest < Minitest::Test
  include Win32
  FOLDER = File.join(PLUGINS, "zyl_vistrel_example")
  MENU_ITEM = "Extensions/Zyl::Vistrel Example/Full Screen".freeze

  def setup
    @main = HostSim.main_window
    @view = HostSim.view
    @windowed = host_state
  end

  def teardown
    Zyl::VistrelExample::FullScreen.leave
  end

  # What the example changes, as the window system has it. (The frame's other style
  # bits are the library's to give back, and its own tests check them.)
  def host_state
    w = HostSim.windows
    {
      rect: HostSim.window_rect(@main),
      caption: HostSim.window_style(@main, Win32::GWL_STYLE) & Win32::WS_CAPTION,
      menu: HostSim.get_menu(@main),
      status_bar: HostSim.visible?(w[:status_bar]),
      scenes_bar: HostSim.visible?(w[:scenes_bar]),
      containers: w[:containers].map { |c| HostSim.visible?(c) },
    }
  end

  def view_size_line
    _, _, width, height = HostSim.client_rect(@view)
    "Zyl::Vistrel Example: the 3D view is #{width} x #{height} pixels\n"
  end

  # The user picks the example's menu item: the main frame gets its command.
  def pick_full_screen
    out, err = capture_io { HostSim.send_message(@main, Win32::WM_COMMAND, HostSim.menu_item_command(MENU_ITEM), 0) }
    assert_equal "", err
    out
  end

  def assert_full_screen
    state = host_state
    assert_equal 0, state[:caption], "no caption"
    assert_nil state[:menu], "no menu bar"
    assert_equal [false, false, [false] * 4], state.values_at(:status_bar, :scenes_bar, :containers)
    assert_equal HostSim.monitors.find { |m| m[:primary] }.fetch(:rect), state[:rect], "the whole monitor"
  end

  def test_the_archive_holds_the_example_and_a_binary_for_each_ruby
    # Its tests (examples/zyl_vistrel_example/test/) stay behind.
    examples = Dir.glob("**/*", base: File.join(ROOT, "examples")).reject { |f| File.directory?(File.join(ROOT, "examples", f)) }
    examples.reject! { |f| f.start_with?("zyl_vistrel_example/test/") }
    library = ["zyl_vistrel_example/lib/zyl_vistrel.rb"] +
              PACKAGED_RUBIES.map { |r| "zyl_vistrel_example/lib/zyl_vistrel/#{r}/zyl_vistrel.so" }
    entries = HostSim::ZipArchive.entries(PACKAGE)
    expected = (examples + library).sort
    assert_equal expected, entries.map(&:name), "every file once, in name order"
    assert_equal UNPACKED, entries.map(&:name)
    assert_equal 1, entries.map { |e| [e.dos_date, e.dos_time] }.uniq.size, "one fixed time"
    examples.each do |file|
      assert_equal File.binread(File.join(ROOT, "examples", file)), File.binread(File.join(PLUGINS, file)), file
    end
    assert_equal File.binread(File.join(LIB, "zyl_vistrel.rb")),
                 File.binread(File.join(FOLDER, "lib", "zyl_vistrel.rb")), "the assembled loader"
    PACKAGED_RUBIES.each do |r|
      assert_equal File.binread(File.join(LIB, "zyl_vistrel", r, "zyl_vistrel.so")),
                   File.binread(File.join(FOLDER, "lib", "zyl_vistrel", r, "zyl_vistrel.so")), "the #{r} build's binary"
    end
  end

  def test_the_host_loads_the_registered_extension_and_the_library_through_its_loader
    assert_equal [File.join(PLUGINS, "zyl_vistrel_example.rb")], LOADED
    extension = HostSim.extensions.fetch(0)
    assert_equal 1, HostSim.extensions.size
    assert_instance_of SketchupExtension, extension
    assert_equal ["Zyl::Vistrel Example", "zyl_vistrel_example/main", true],
                 [extension.name, extension.extension_path, extension.loaded?]
    [extension.description, extension.version, extension.creator, extension.copyright].each do |text|
      refute_empty text.to_s
    end
    assert file_loaded?(File.join(PLUGINS, "zyl_vistrel_example.rb"))
    assert file_loaded?(File.join(FOLDER, "main.rb"))

    assert_includes PACKAGED_RUBIES, ABI
    assert_includes $LOADED_FEATURES, File.join(FOLDER, "lib", "zyl_vistrel.rb")
    binaries = $LOADED_FEATURES.select { |f| File.basename(f) == "zyl_vistrel.so" }
    assert_equal [File.join(FOLDER, "lib", "zyl_vistrel", ABI, "zyl_vistrel.so")], binaries
    assert_kind_of Integer, HostSim.menu_item_command(MENU_ITEM)
  end

  def extensions_menu
    HostSim.menu_items(HostSim.menu_bar).find { |item| HostSim.shown_text(item[0]) == "Extensions" }[1]
  end

  def test_loading_the_files_again_registers_and_adds_nothing_twice
    menu_before = extensions_menu
    load File.join(PLUGINS, "zyl_vistrel_example.rb")
    load File.join(FOLDER, "main.rb")
    assert_equal 1, HostSim.extensions.size
    assert_equal menu_before, extensions_menu
    out, = capture_io { HostSim.send_message(@view, Win32::WM_SIZE, 0, HostSim::Input.point(300, 200)) }
    assert_equal "Zyl::Vistrel Example: the 3D view is 300 x 200 pixels\n", out, "one observer"
  end

  def test_the_menu_item_enters_full_screen_without_the_bars_and_leaves_it_as_it_was
    assert_equal [true, true, [true, true, false, true]], @windowed.values_at(:status_bar, :scenes_bar, :containers)
    assert_equal Win32::WS_CAPTION, @windowed[:caption]
    assert_equal HostSim.menu_bar, @windowed[:menu]

    out = pick_full_screen
    assert_full_screen
    assert_equal view_size_line, out.lines.last, "the observer reports the view's new size"

    out = pick_full_screen
    assert_equal @windowed, host_state
    assert_equal view_size_line, out.lines.last
  end

  def test_without_the_menu_bar_the_shortcut_of_the_menu_item_still_leaves_full_screen
    pick_full_screen
    assert_full_screen
    HostSim.send_message(@view, Win32::WM_KEYDOWN, VK_F11, HostSim::Input.key_lparam)
    HostSim.send_message(@view, Win32::WM_KEYUP, VK_F11, HostSim::Input.key_lparam(up: true))
    _, err = capture_io { HostSim.pump(50) }
    assert_equal "", err
    assert_equal @windowed, host_state
  end

  def test_the_observer_reports_each_size_of_the_view
    out, = capture_io do
      HostSim.send_message(@view, Win32::WM_SIZE, 0, HostSim::Input.point(640, 480))
      HostSim.send_message(@view, Win32::WM_SIZE, 0, HostSim::Input.point(1920, 1080))
    end
    assert_equal ["Zyl::Vistrel Example: the 3D view is 640 x 480 pixels\n",
                  "Zyl::Vistrel Example: the 3D view is 1920 x 1080 pixels\n"], out.lines
  end
end
