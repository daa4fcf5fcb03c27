# Runs with the Linux Ruby: the project's commands say how they are called. Each
# answers --help with its header comment, usage line included, and exit status 0, and
# refuses an option it does not know with a usage error, before it sets up or builds
# anything. A test run on fewer Rubies than all packs the example elsewhere than the
# distributable archive. The runners and the test files read the same host tables.
require "minitest"
require "open3"
require_relative "../support/test_helper"
require_relative "../../host_kit/ruby/host_kit/host_table"

class ScriptsTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  COMMANDS = (Dir[File.join(ROOT, "script", "*")].select { |f| File.file?(f) && File.executable?(f) } +
              [File.join(ROOT, "demo", "screenshots.sh"), File.join(ROOT, ".ci", "run")]).sort.freeze

  def relative(path)
    path.delete_prefix("#{ROOT}/")
  end

  def test_the_commands_are_found
    %w[script/test script/demo script/package script/setup script/build script/bench script/docs].each do |name|
      assert_includes COMMANDS.map { |c| relative(c) }, name
    end
  end

  def test_each_command_answers_help_with_its_usage
    COMMANDS.each do |command|
      out, err, status = Open3.capture3(command, "--help", stdin_data: "")
      assert status.success?, "#{relative(command)} --help: #{err}"
      assert_equal "", err, relative(command)
      usage = out.lines.grep(/^ +#{Regexp.escape(relative(command))}( |$)/)
      refute_empty usage, "#{relative(command)} --help shows how it is called:\n#{out}"
    end
  end

  def test_each_command_refuses_an_unknown_option_with_a_usage_error
    COMMANDS.each do |command|
      out, err, status = Open3.capture3(command, "--no-such-option", stdin_data: "")
      refute status.success?, "#{relative(command)} --no-such-option succeeded:\n#{out}#{err}"
      assert_match(/error: unknown option: --no-such-option$/, err, relative(command))
      assert_match(/^usage: #{Regexp.escape(relative(command))}( |$)/, err, relative(command))
      assert_equal "", out, "#{relative(command)} did nothing else"
    end
  end

  def test_a_command_that_takes_no_arguments_refuses_one
    %w[script/setup script/bench script/docs .ci/run].each do |name|
      _, err, status = Open3.capture3(File.join(ROOT, name), "stray", stdin_data: "")
      refute status.success?, name
      assert_match(/error: unknown arguments: stray$/, err, name)
    end
  end

  def test_script_build_takes_cmake_definitions_only
    _, err, status = Open3.capture3(File.join(ROOT, "script", "build"), "Debug", stdin_data: "")
    refute status.success?
    assert_match(/not a CMake definition .*: Debug$/, err)
  end

  # The archive script/test packs with the Rubies it is given.
  def package_for(rubies)
    out, err, status = Open3.capture3({ "ZYL_VISTREL_RUBIES" => rubies, "ZYL_VISTREL_BUILD" => "/b" },
                                      "bash", "-c", "source #{ROOT}/script/lib/env.sh && zv_test_package")
    assert status.success?, err
    out.chomp
  end

  def test_a_test_run_on_fewer_rubies_leaves_the_distributable_archive_alone
    known = `bash -c 'source #{ROOT}/script/lib/env.sh && echo "$ZV_KNOWN_RUBIES"'`.split
    assert_operator known.size, :>=, 2
    assert_equal "/b/zyl_vistrel_example.rbz", package_for(known.join(" "))
    assert_equal "/b/zyl_vistrel_example.rbz", package_for(known.reverse.join(","))
    known.each { |ruby| assert_equal "/b/test-package/zyl_vistrel_example.rbz", package_for(ruby), ruby }
    assert_equal "/b/test-package/zyl_vistrel_example.rbz", package_for(known.drop(1).join(" "))
  end

  def table_files
    Dir[File.join(ROOT, "test", "**", "*_test.rb")].sort.reject { |f| HostSim.table_entries(f).empty? }
  end

  # script/test starts a file once per entry of what zv_table_entries reads; the file
  # reads its entry with HostSim.table_entry, from the same line.
  def test_the_runner_and_the_host_kit_read_the_same_host_tables
    refute_empty table_files
    table_files.each do |file|
      out, err, status = Open3.capture3("bash", "-c", "source #{ROOT}/script/lib/env.sh && zv_table_entries \"$1\"",
                                        "_", file, stdin_data: "")
      assert status.success?, err
      entries = out.split("\n")
      assert_equal HostSim.table_entries(file), entries, relative(file)
      assert_operator entries.size, :>=, 2, relative(file)
      assert_equal entries.uniq, entries, relative(file)
    end
  end

  # A name of the stress run (test/support/collector.rb) is a test file, and its entry,
  # FILE@ENTRY, one of that file's table: a name of neither would never run.
  def test_the_stress_runs_names_are_files_and_entries_there
    names = File.read(File.join(ROOT, "test", "support", "collector.rb"))
                .scan(%r{"(test/[a-z0-9_/]+_test\.rb)(?:@([^"]+))?"})
    refute_empty names
    names.each do |file, entry|
      path = File.join(ROOT, file)
      assert File.file?(path), "#{file}: no such test file"
      assert_includes HostSim.table_entries(path), entry, "#{file}: no such entry" if entry
    end
  end
end
