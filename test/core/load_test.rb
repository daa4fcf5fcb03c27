require "test_helper"
require "host_kit/host"
require "api"

# A plug-in loaded earlier already made a Zyl module of its own.
module Zyl
  OTHER_PLUGIN = :kept
  def self.other_plugin_method
    :still_here
  end
end

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

class LoadTest < Minitest::Test
  def test_namespace_has_exactly_the_submodules
    assert_equal Api::SUBMODULES.sort, Zyl::Vistrel.constants.sort
    Api::SUBMODULES.each { |m| assert_instance_of Module, Zyl::Vistrel.const_get(m) }
  end

  def test_each_module_answers_exactly_its_functions_with_their_arities
    assert_equal 75, Api::FUNCTIONS.values.map(&:size).sum
    assert_equal [], Api.differences
  end

  def test_fixed_arity_functions_raise_rubys_own_argument_error
    error = assert_raises(ArgumentError) { Zyl::Vistrel::Keyboard.get_key_name }
    assert_match(/wrong number of arguments \(given 0, expected 1\)/, error.message)
    assert_raises(ArgumentError) { Zyl::Vistrel::Keyboard.key_down?(1, 2) }
  end

  def test_an_existing_zyl_module_is_reopened_and_kept
    assert_equal :kept, Zyl::OTHER_PLUGIN
    assert_equal :still_here, Zyl.other_plugin_method
    assert_equal %i[OTHER_PLUGIN Vistrel], Zyl.constants.sort
  end

  def test_the_host_modules_are_untouched
    assert_equal "17.3.116", Sketchup.version
    refute Sketchup.const_defined?(:Vistrel)
    refute_same Sketchup, Zyl::Vistrel::Sketchup
  end
end
