require "test_helper"
require "host_kit/host"
require "zyl_insides"
require "stringio"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# The shortcut map's one pass over a plain dictionary passes over values of some
# classes as never equal to a String. A plug-in may redefine == of those classes, and
# Hash#key then calls the new ==: the map must answer as Hash#key does. The
# redefinitions stay for the rest of the process, so they have a file of their own.
class RedefinedEqualityTest < Minitest::Test
  include CapturedStderr
  P = HostSim::Probe

  # Each class's == redefined to take the String "Strg" as equal to its value; each
  # dictionary holds a value of that class under "Ctrl" and no String "Strg".
  REDEFINED = {
    Integer => 5,
    "Integer (big)" => 2**80,
    Float => 1.5,
    Symbol => :ctrl,
    NilClass => nil,
    TrueClass => true,
    FalseClass => false,
  }.freeze

  def redefine_equality(klass)
    klass.class_eval do
      alias_method :zv_own_equality, :==
      define_method(:==) { |other| (String === other && other.eql?("Strg")) || zv_own_equality(other) }
    end
  end

  def test_a_redefined_equality_is_the_one_asked
    menu = HostSim.build_menu([["&Edit", [["&Copy", 200]]]])
    shortcuts = ["Strg+C\tEdit/Copy"]
    REDEFINED.each do |what, value|
      klass = value.class
      redefine_equality(klass) unless klass.method_defined?(:zv_own_equality)
      strings = { "Ctrl" => value, "Shift" => "Umschalt" }
      assert_equal "Ctrl", strings.key("Strg"), "#{what}: Hash#key takes the new =="
      HostSim.configure(shortcuts: shortcuts, strings: strings, lookup: :key)
      asked = P.rebuild_shortcut_map(menu)
      HostSim.configure(lookup: :plain)
      assert_equal [[1, 0, 0, 0x43, 200]], asked, what
      assert_equal asked, P.rebuild_shortcut_map(menu), "#{what}: the plain dictionary answers the same"
    end
    assert_equal "", $stderr.string
  end
end
