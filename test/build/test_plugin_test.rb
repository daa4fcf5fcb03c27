# Runs with the Linux Ruby: script/test-plugin on plug-ins written here, into a
# temporary folder, each with its tests using the host kit's documented API alone
# (HostSim.start, add_shortcut, install_plugin, HostSim::Input, HostSim::Screen,
# HostSim.table_entry, HostSim::NotFaked), on this run's Ruby only. One plug-in's tests
# pass; another's fail on purpose, and the runner must say so.
require "minitest"
require "tmpdir"
require "fileutils"
require_relative "../support/test_helper"

class TestPluginTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  SCRIPT = File.join(ROOT, "script", "test-plugin")
  ABI = ENV.fetch("ZV_RUBY_ABI", "3.1")

  # A plug-in with two menu items, one switching the status bar, one the menu bar.
  PLUGIN = {
    "bar_switch.rb" => <<~RUBY,
      require "sketchup.rb"
      require "extensions.rb"
      unless file_loaded?(__FILE__)
        extension = SketchupExtension.new("Bar Switch", "bar_switch/main")
        extension.version = "0.1.0"
        Sketchup.register_extension(extension, true)
        file_loaded(__FILE__)
      end
    RUBY
    "bar_switch/main.rb" => <<~RUBY,
      require File.join(__dir__, "lib", "zyl_vistrel")
      module BarSwitch
        HOST = Zyl::Vistrel::Sketchup
        unless file_loaded?(__FILE__)
          menu = UI.menu("Extensions").add_submenu("Bar Switch")
          menu.add_item("Status Bar") { HOST.show_status_bar(!HOST.is_status_bar_visible?) }
          menu.add_item("Menu Bar") { HOST.set_menu_bar(!HOST.is_menu_bar_set?) }
          file_loaded(__FILE__)
        end

        def self.broken
          raise "broken in the plug-in"
        end
      end
    RUBY
  }.freeze

  PASSING_TEST = <<~RUBY.freeze
    # host-kit-table: 12.0.3 16.1.1365
    require "host_kit_test"

    STATUS_BAR = "Extensions/Bar Switch/Status Bar".freeze
    MENU_BAR = "Extensions/Bar Switch/Menu Bar".freeze
    HostSim.start(version: HostSim.table_entry, containers: [1, 0, 0, 0])
    HostSim.add_shortcut("Ctrl+B", STATUS_BAR)
    HostSim.add_shortcut("Ctrl+M", MENU_BAR)
    INSTALLED = HostSim.install_plugin

    class BarSwitchTest < Minitest::Test
      S = HostSim::Screen
      I = HostSim::Input

      def setup
        S.forget
      end

      def test_the_host_is_the_tables_and_the_plugin_is_installed
        assert_equal HostSim.table_entry, Sketchup.version
        assert_equal ["bar_switch"], INSTALLED.names
        assert_equal ["Bar Switch"], HostSim.extensions.map(&:name)
      end

      def test_the_menu_item_hides_and_shows_the_status_bar
        assert S.status_bar?
        _, height = S.view_size
        I.click_menu_item(STATUS_BAR)
        refute S.status_bar?
        assert_operator S.view_size[1], :>, height, "the view takes its place"
        I.click_menu_item(STATUS_BAR)
        assert S.status_bar?
        assert_equal height, S.view_size[1]
        assert_equal [STATUS_BAR, STATUS_BAR], S.menu_items_run
      end

      def test_the_shortcuts_work_while_the_menu_bar_is_gone
        I.click_menu_item(MENU_BAR)
        refute S.menu_bar?
        I.press_key("Ctrl+B")
        refute S.status_bar?
        I.press_key("Ctrl+B")
        assert S.status_bar?
        I.press_key("Ctrl+M")
        assert S.menu_bar?
        assert_equal [MENU_BAR, STATUS_BAR, STATUS_BAR, MENU_BAR], S.menu_items_run
        assert_equal [MENU_BAR], S.clicked_menu_items
      end

      def test_what_the_kit_does_not_fake_says_so
        error = assert_raises(HostSim::NotFaked) { Sketchup.active_model.selection }
        assert_equal "Sketchup::Model#selection is not faked by the host kit", error.message
      end
    end
  RUBY

  FAILING_TEST = <<~RUBY.freeze
    # host-kit-table: 15.3.331 17.3.116
    require "host_kit_test"

    HostSim.start(version: HostSim.table_entry)
    HostSim.install_plugin

    class BrokenExpectationTest < Minitest::Test
      def test_the_status_bar_stays_after_its_item_on_purpose
        before = HostSim::Screen.state
        HostSim::Input.click_menu_item("Extensions/Bar Switch/Status Bar")
        assert_same_state before, HostSim::Screen.state, "expected on purpose: the status bar still shown"
      end

      def test_the_plugin_raises
        BarSwitch.broken
      end

      def test_the_menu_bar_is_there
        assert HostSim::Screen.menu_bar?
      end
    end
  RUBY

  # A file with a host per test: each test finds the host as it started.
  FRESH_TEST = <<~RUBY.freeze
    # host-kit: a host per test
    require "host_kit_test"

    HostSim.start(version: "17.3.116")
    HostSim.install_plugin

    class FreshHostTest < Minitest::Test
      def test_first_hides_the_status_bar
        assert HostSim::Screen.status_bar?
        HostSim::Input.click_menu_item("Extensions/Bar Switch/Status Bar")
        refute HostSim::Screen.status_bar?
      end

      def test_second_hides_the_status_bar_too
        test_first_hides_the_status_bar
      end
    end
  RUBY

  def setup
    @dir = Dir.mktmpdir("zyl-vistrel-test-plugin-")
    @plugin = File.join(@dir, "bar_switch_plugin")
    PLUGIN.each { |name, text| write(File.join(@plugin, name), text) }
  end

  def teardown
    FileUtils.rm_rf(@dir)
  end

  def write(path, text)
    FileUtils.mkdir_p(File.dirname(path))
    File.write(path, text)
  end

  # Runs script/test-plugin with these arguments on this run's Ruby; its output and
  # whether it succeeded.
  def run_test_plugin(*args)
    output = IO.popen([SCRIPT, "--ruby", ABI, "--no-build", *args], err: %i[child out], &:read)
    [output, $?.success?]
  end

  def test_a_plugins_passing_tests_pass_once_per_table_entry
    write(File.join(@plugin, "test", "bar_switch_test.rb"), PASSING_TEST)
    output, ok = run_test_plugin(@plugin)
    assert ok, output
    lines = output.lines.map(&:chomp)
    assert_match(/\A8 passed, 0 failed\z/, lines.last, "four tests on each of two hosts:\n#{output}")
    assert_match(/\ARuby #{Regexp.escape(ABI)}\.\d+: 8 passed, 0 failed\z/, lines[-2], output)
  end

  # Progress per process, then the failing tests by name, one log for the failure both
  # hosts share, the state's difference by its keys, and the plug-in's own file in the
  # backtrace.
  def test_failing_tests_are_named_and_their_logs_folded
    write(File.join(@plugin, "test", "broken_test.rb"), FAILING_TEST)
    output, ok = run_test_plugin(@plugin)
    refute ok, output
    assert_equal "2 passed, 4 failed", output.lines.last.chomp, output
    ruby = "Ruby #{Regexp.escape(ABI)}\\.\\d+"
    %w[15.3.331 17.3.116].each do |entry|
      assert_match(/^test\/broken_test\.rb \[#{entry}\] \(#{ruby}\): 1 passed, 2 failed$/, output, "progress")
      %w[test_the_status_bar_stays_after_its_item_on_purpose test_the_plugin_raises].each do |name|
        assert_match(/^  test\/broken_test\.rb \[#{entry}\] \(#{ruby}\): BrokenExpectationTest##{name}$/, output)
      end
    end
    assert_equal 1, output.scan(/expected on purpose: the status bar still shown/).size, "one log:\n#{output}"
    assert_match(/^\(the same failure in: test\/broken_test\.rb \[17\.3\.116\] \(#{ruby}\)\)$/, output)
    assert_match(/^the state differs in \d+ of \d+ keys:\n  status_bar: expected true, got false\n/, output)
    assert_match(%r{#{Regexp.escape(File.join(@plugin, "bar_switch", "main.rb"))}:\d+:in}, output,
                 "the backtrace names the author's file")
    refute_match(%r{work/Plugins/bar_switch/main\.rb}, output, "not the installed copy")
    refute_match(/^ZV-RESULT/, output)
    logs = output[/^\(logs: (.+)\)$/, 1]
    assert logs && File.file?(File.join(logs, ABI, "test_broken_test.rb__15.3.331_", "log")),
           "a failed run keeps its logs:\n#{output}"
    FileUtils.rm_rf(logs)
  end

  # One test by name, one table entry, a host per test, and a table wrapped onto a
  # second line refused.
  def test_choosing_tests_and_a_host_per_test
    write(File.join(@plugin, "test", "broken_test.rb"), FAILING_TEST)
    write(File.join(@plugin, "test", "fresh_test.rb"), FRESH_TEST)
    output, ok = run_test_plugin("-n", "test_the_menu_bar_is_there", "--entry", "17.3.116", @plugin,
                                 "test/broken_test.rb")
    assert ok, output
    assert_equal "1 passed, 0 failed", output.lines.last.chomp, output
    refute_match(/15\.3\.331/, output)

    output, ok = run_test_plugin(@plugin, File.join(@plugin, "test", "fresh_test.rb"))
    assert ok, output
    assert_equal "2 passed, 0 failed", output.lines.last.chomp, "each test on a host of its own:\n#{output}"
    assert_match(/^test\/fresh_test\.rb test_second_hides_the_status_bar_too \(Ruby /, output)
    listed = IO.popen([SCRIPT, "--list", "--ruby", ABI, "-n", "/second/", @plugin, "test/fresh_test.rb"],
                      err: %i[child out], &:read)
    assert_equal ["test/fresh_test.rb test_second_hides_the_status_bar_too (Ruby #{ABI})"], listed.lines.map(&:chomp),
                 "-n /pattern/ picks the tests of a file with a host per test"

    write(File.join(@plugin, "test", "wrapped_test.rb"),
          "# host-kit-table: 12.0.3 15.3.331\n#   17.3.116\nrequire \"host_kit_test\"\n")
    output, ok = run_test_plugin(@plugin, "test/wrapped_test.rb")
    refute ok, output
    assert_match(/the host table of test\/wrapped_test\.rb goes on below its line/, output)
  end

  # Each host-table entry runs on its host's Ruby, or on a stand-in the run names;
  # --every-ruby runs it on each; a file without a table runs on each.
  def test_each_host_runs_on_its_own_ruby_or_a_named_stand_in
    write(File.join(@plugin, "test", "a_test.rb"), "# host-kit-table: 17.3.116 21.1.299 24.0.553 30.0.1\n")
    write(File.join(@plugin, "test", "b_test.rb"), "require \"host_kit_test\"\n")
    list = lambda do |*args|
      output = IO.popen([SCRIPT, "--list", "--ruby", "2.7,3.3", *args, @plugin], err: %i[child out], &:read)
      assert $?.success?, output
      output.lines.map(&:chomp)
    end
    assert_equal ["test/a_test.rb [17.3.116] (Ruby 2.7)", "test/a_test.rb [21.1.299] (Ruby 2.7)",
                  "test/a_test.rb [24.0.553] (Ruby 3.3)", "test/a_test.rb [30.0.1] (Ruby 3.3)",
                  "test/b_test.rb (Ruby 2.7)", "test/b_test.rb (Ruby 3.3)",
                  "(host 17.3.116, whose Ruby is 2.2, runs on Ruby 2.7: 2.2 is not set up or not selected)",
                  "(host 24.0.553, whose Ruby is 3.2, runs on Ruby 3.3: 3.2 is not set up or not selected)",
                  "(host 30.0.1 runs on Ruby 3.3: its Ruby is not known here)"], list.call
    every = list.call("--every-ruby")
    assert_equal 10, every.size, every.join("\n")
    assert_includes every, "test/a_test.rb [17.3.116] (Ruby 3.3)"
    assert_equal ["test/a_test.rb [24.0.553] (Ruby 3.3)",
                  "(host 24.0.553, whose Ruby is 3.2, runs on Ruby 3.3: 3.2 is not set up or not selected)"],
                 list.call("--entry", "24.0.553")
  end

  # A file that cannot load fails each of its tests, and says so.
  def test_a_file_that_cannot_load_fails_each_of_its_tests
    write(File.join(@plugin, "test", "unloadable_test.rb"), <<~RUBY)
      require "host_kit_test"
      raise "the file breaks as it loads"

      class UnloadableTest < Minitest::Test
        def test_one; end
        def test_two; end
        def test_three; end
      end
    RUBY
    output, ok = run_test_plugin(@plugin)
    refute ok, output
    assert_equal "0 passed, 3 failed", output.lines.last.chomp, output
    assert_match(/^  test\/unloadable_test\.rb \(Ruby [\d.]+\): could not run \(exit 1\): its 3 test\(s\) count as failed$/,
                 output)
    assert_match(/the file breaks as it loads/, output, "its log")
    FileUtils.rm_rf(output[/^\(logs: (.+)\)$/, 1].to_s)
  end

  # The guide's example (host_kit/README.md, "A complete test"): its three files, as
  # the guide gives them, pass on each host of their table.
  def test_the_guides_example_passes
    guide = File.read(File.join(ROOT, "host_kit", "README.md"))
    files = guide.scan(/^`(my_plugin\/[^`]+)`:\n\n```ruby\n(.*?)^```$/m)
    assert_equal ["my_plugin/my_plugin.rb", "my_plugin/my_plugin/main.rb", "my_plugin/test/toolbars_test.rb"],
                 files.map(&:first)
    files.each { |name, text| write(File.join(@dir, name), text) }
    output, ok = run_test_plugin(File.join(@dir, "my_plugin"))
    assert ok, output
    assert_equal "8 passed, 0 failed", output.lines.last.chomp, "two tests on each of four hosts:\n#{output}"
  end

  def test_a_folder_without_tests_is_refused
    output, ok = run_test_plugin(@plugin)
    refute ok, output
    assert_match(/no test files/, output)
  end
end
