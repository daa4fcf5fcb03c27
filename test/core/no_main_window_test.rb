require "test_helper"
require "host"
require "api"

HostSim.start(version: "8.0.5", main_window: false)
require "zyl_vistrel"

class NoMainWindowTest < Minitest::Test
  def test_loads_and_defines_every_function
    assert_nil HostSim.main_window
    Api::FUNCTIONS.each do |name, functions|
      assert_equal functions.keys.sort, Api.module_named(name).singleton_methods(false).map(&:to_s).sort
    end
    assert_equal "a", Zyl::Vistrel::Keyboard.get_key_name(65)
  end
end
