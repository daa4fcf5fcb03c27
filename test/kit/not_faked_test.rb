require "test_helper"
require "host_kit/host"

# A host API method the kit does not fake raises HostSim::NotFaked naming it; what the
# kit fakes answers as before, and Ruby's own conversion probes find nothing.
HostSim.start(version: "17.3.116", pages: %w[Front])

class NotFakedTest < Minitest::Test
  def assert_not_faked(api, &block)
    error = assert_raises(HostSim::NotFaked, &block)
    assert_equal "#{api} is not faked by the host kit", error.message
    assert_equal api, error.api
    assert_kind_of NotImplementedError, error
  end

  def test_each_faked_object_names_the_method_it_lacks
    assert_not_faked("Sketchup.send_action") { Sketchup.send_action("viewTop:") }
    assert_not_faked("UI.inputbox") { UI.inputbox(["Name"]) }
    assert_not_faked("Sketchup::Model#entities") { Sketchup.active_model.entities }
    assert_not_faked("Sketchup::Pages#add") { Sketchup.active_model.pages.add("Back") }
    assert_not_faked("Sketchup::Page#camera") { Sketchup.active_model.pages[0].camera }
    assert_not_faked("Sketchup::Color#blend") { Sketchup::Color.new("red").blend(Sketchup::Color.new, 0.5) }
    assert_not_faked("UI::Menu#insert_item") { UI.menu("Extensions").insert_item(1) }
    assert_not_faked("Sketchup::View#camera") { Sketchup.active_model.active_view.camera }
    assert_not_faked("UI::HtmlDialog#set_can_close") { UI::HtmlDialog.new.set_can_close { true } }
    assert_not_faked("UI::Toolbar#each") { UI::Toolbar.new("T").each { nil } }
    assert_not_faked("SketchupExtension#check") { SketchupExtension.new("A", "a/main").check }
    assert_not_faked("LanguageHandler#GetString") { LanguageHandler.new("x.strings").GetString("Edit") }
  end

  def test_a_plain_rescue_does_not_hide_it
    assert_raises(HostSim::NotFaked) do
      begin
        Sketchup.active_model.selection
      rescue => e # rubocop:disable Style/RescueStandardError
        flunk "caught as a StandardError: #{e.inspect}"
      end
    end
  end

  def test_what_the_kit_fakes_still_answers
    assert_equal "17.3.116", Sketchup.version
    assert_equal ["Front"], Sketchup.active_model.pages.map(&:name)
    refute Sketchup.respond_to?(:send_action)
    refute Sketchup.active_model.respond_to?(:entities)
  end

  def test_ruby_conversions_find_nothing
    model = Sketchup.active_model
    assert_equal [model], [[model]].flatten
    assert_match(/Model/, "#{model}")
    assert_raises(NoMethodError) { Sketchup.to_str }
  end
end
