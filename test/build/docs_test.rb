# Runs with the Linux Ruby: script/docs writes the HTML reference of the stubs in docs/.
require "minitest"
require "tmpdir"
require_relative "../support/test_helper"

class DocsTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  PAGES = %w[index.html file.README.html Zyl.html Zyl/Vistrel.html Zyl/Vistrel/Menu.html
             Zyl/Vistrel/Window.html Zyl/Vistrel/Keyboard.html Zyl/Vistrel/Cursor.html
             Zyl/Vistrel/Sketchup.html ExampleObserver.html ExampleWindowObserver.html].freeze
  # The host kit's reference, in host_kit/.
  KIT_PAGES = %w[index.html file.README.html HostSim.html HostSim/Input.html HostSim/Screen.html
                 HostSim/NotFaked.html HostSim/InstalledPlugin.html].freeze

  def test_script_docs_writes_the_whole_reference_without_a_warning
    Dir.mktmpdir do |build|
      output = IO.popen({ "ZYL_VISTREL_BUILD" => build }, [File.join(ROOT, "script", "docs")],
                        err: %i[child out], &:read)
      assert $?.success?, output
      refute_match(/\[warn\]|\[error\]/, output)
      assert_match(/100\.00% documented/, output)
      PAGES.each { |page| assert File.file?(File.join(build, "docs", page)), page }
      assert_equal 2, output.scan(/100\.00% documented/).size, "the library's and the host kit's:\n#{output}"
      KIT_PAGES.each { |page| assert File.file?(File.join(build, "docs", "host_kit", page)), "host_kit/#{page}" }
      input = File.read(File.join(build, "docs", "host_kit", "HostSim", "Input.html"))
      assert input.include?("<strong>press_key</strong>"), "the kit's reference shows HostSim::Input.press_key"
      refute File.exist?(File.join(build, "docs", "HostSim.html")), "the library's reference has no kit in it"
      sketchup = File.read(File.join(build, "docs", "Zyl", "Vistrel", "Sketchup.html"))
      signature = "<strong>switch_full_screen</strong>(state, restore_mode = 2, monitor_mode = 1)"
      assert sketchup.include?(signature), "the Sketchup page shows #{signature}"
      refute File.exist?(File.join(ROOT, ".yardoc")), "no yard database in the checkout"
      pictures = File.read(File.join(build, "docs", "file.README.html")).scan(/<img src="([^"]+)"/).flatten
      refute_empty pictures, "the README shows its screenshots"
      pictures.each { |src| assert File.file?(File.join(build, "docs", src)), "the reference holds #{src}" }
    end
  end
end
