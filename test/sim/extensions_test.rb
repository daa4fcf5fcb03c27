require "test_helper"
require "host_kit/host"
require "observers"
require "tmpdir"

# What the simulated host gives a plug-in: registration and loading of extensions, the
# once-only guard, and menu items in the real menu bar whose blocks the main frame runs.
# No library is loaded here.
class ExtensionsTest < Minitest::Test
  H = HostSim

  def setup
    H.start
    $ran = []
  end

  def teardown
    H.stop
  end

  # A plug-ins folder with the given files (name => source).
  def with_plugins(files)
    Dir.mktmpdir do |dir|
      files.each do |name, source|
        FileUtils.mkdir_p(File.dirname(File.join(dir, name)))
        File.write(File.join(dir, name), source)
      end
      yield File.realpath(dir)
    end
  end

  def test_an_extension_is_loaded_at_registration_only_when_asked_and_only_once
    with_plugins("a_root.rb" => <<~A, "a/main.rb" => "$ran << :a\n", "b_root.rb" => <<~B, "b/main.rb" => "$ran << :b\n") do |dir|
      require "sketchup.rb"
      require "extensions.rb"
      Sketchup.register_extension(SketchupExtension.new("A", "a/main"), true)
    A
      Sketchup.register_extension(SketchupExtension.new("B", "b/main"), false)
    B
      assert_equal [File.join(dir, "a_root.rb"), File.join(dir, "b_root.rb")], H.load_plugins(dir)
      assert_equal [:a], $ran
      a, b = H.extensions
      assert_equal [["A", "a/main", true], ["B", "b/main", false]],
                   [a, b].map { |e| [e.name, e.extension_path, e.loaded?] }
      assert_equal true, b.load
      assert_equal true, a.load
      assert_equal [:a, :b], $ran
      assert_raises(TypeError) { Sketchup.register_extension("a/main", true) }
    end
  end

  def test_file_loaded_marks_a_name_until_the_host_starts_again
    refute file_loaded?("x.rb")
    assert_nil file_loaded("x.rb")
    file_loaded("x.rb")
    assert file_loaded?("x.rb")
    assert_equal ["x.rb"], H.loaded_files
    H.start
    refute file_loaded?("x.rb")
  end

  def test_menu_items_are_items_of_the_menu_bar_and_their_command_runs_the_block
    menu = UI.menu("Extensions").add_submenu("Mine")
    menu.add_item("Run") { $ran << :run }
    menu.add_separator
    menu.add_item("Fail") { raise "broken" }
    items = H.menu_items(H.menu_bar).find { |i| H.shown_text(i[0]) == "Extensions" }[1]
    assert_equal ["Mine", [["Run", H.menu_item_command("Extensions/Mine/Run")], :separator,
                           ["Fail", H.menu_item_command("Extensions/Mine/Fail")]]], items.last
    assert_nil H.menu_item_command("Extensions/Mine/Nothing")

    H.send_message(H.main_window, Win32::WM_COMMAND, H.menu_item_command("Extensions/Mine/Run"), 0)
    assert_equal [:run], $ran
    _, err = capture_io do
      H.send_message(H.main_window, Win32::WM_COMMAND, H.menu_item_command("Extensions/Mine/Fail"), 0)
    end
    assert_match(/\AError in menu command \d+: RuntimeError: broken\n/, err)
    H.send_message(H.main_window, Win32::WM_COMMAND, H.command_id("Edit/Copy"), 0)
    assert_equal [:run], $ran
  end
end
