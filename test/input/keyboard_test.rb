require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start
require "zyl_vistrel"

class KeyboardTest < Minitest::Test
  K = Zyl::Vistrel::Keyboard

  def setup
    (0..255).each { |code| HostSim.set_key_down(code, false) }
  end

  # Holds exactly one key down and checks that `key` tests it, and nothing else does.
  def assert_tests_code(key, code)
    HostSim.set_key_down(code, true)
    assert K.key_down?(key), "#{key.inspect} should test 0x#{code.to_s(16)}"
    HostSim.set_key_down(code, false)
    refute K.key_down?(key), "#{key.inspect} with 0x#{code.to_s(16)} up"
  end

  def test_table_sizes
    assert_equal [166, 169, 130], HostSim::Probe.key_table_sizes
    named = (0..255).select { |code| K.get_key_name(code) }
    assert_equal 166, named.size
  end

  def test_get_key_name
    {
      0x15 => "hangul", 0x19 => "hanji", 65 => "a", 65.9 => "a", 0x30 => "0", 0x08 => "backspace",
      0x20 => "space", 0x6A => "numpadmultiply", 0x87 => "f24", 0xDC => "backslash",
      0xC0 => "grave", 0xFE => "oemclear", 0x11 => "control",
    }.each do |code, name|
      result = K.get_key_name(code)
      assert_equal name, result, code.inspect
      assert_equal Encoding::UTF_8, result.encoding
    end
    [0, 7, 0x16, 0x3A, 0x88, 0xFF, 256, -1, 0x141].each do |code|
      assert_nil K.get_key_name(code), code.inspect
    end
  end

  def test_get_key_name_conversion_errors
    assert_raises(TypeError) { K.get_key_name(nil) }
    assert_raises(TypeError) { K.get_key_name("a") }
    assert_raises(RangeError) { K.get_key_name(2**40) }
  end

  def test_every_primary_name_leads_back_to_its_code
    (0..255).each do |code|
      name = K.get_key_name(code)
      assert_tests_code(name, code) if name
    end
  end

  def test_names_and_aliases
    {
      "A" => 0x41, "a" => 0x41, 65 => 0x41, 65.7 => 0x41,
      "kana" => 0x15, "HANDUEL" => 0x15, "hangul" => 0x15, "hanja" => 0x19, "hanji" => 0x19,
      "Ctrl" => 0x11, "control" => 0x11, "CONTROL" => 0x11, "alt" => 0x12, "Option" => 0x12,
      "numpad*" => 0x6A, "keypad*" => 0x6A, "keypadmultiply" => 0x6A, "numpadmultiply" => 0x6A,
      " " => 0x20, "spacebar" => 0x20, "\u2190" => 0x25, "\u2193" => 0x28, "leftarrow" => 0x25,
      "backslash" => 0xDC, "\\" => 0xDC, "|" => 0xDC, "'" => 0xDE, "\"" => 0xDE, "`" => 0xC0,
      "+" => 0xBB, "=" => 0xBB, "_" => 0xBD, "?" => 0xBF, "!" => 0x31, ")" => 0x30,
      "keypad9" => 0x69, "Esc" => 0x1B, "enter" => 0x0D, "return" => 0x0D, "scrlk" => 0x91,
    }.each { |key, code| assert_tests_code(key, code) }
  end

  def test_names_that_match_nothing_test_code_zero
    HostSim.set_key_down(0, true)
    ["", "a ", " a", "ctrl+a", "\u00C4", "\u0100", "nokey"].each do |key|
      assert K.key_down?(key), "#{key.inspect} tests code 0"
    end
    HostSim.set_key_down(0, false)
    refute K.key_down?("")
  end

  def test_non_string_keys_raise_before_testing_anything
    HostSim.set_key_down(0, true)
    [nil, true, false, :a, Object.new, [65]].each do |key|
      assert_raises(TypeError) { K.key_down?(key) }
    end
    assert_raises(RangeError) { K.key_down?(2**40) }
  end

  def test_only_the_down_bit_counts
    HostSim.set_key_state(0x14, 0x01) # toggled on, not down
    refute K.key_down?("capslock")
    HostSim.set_key_state(0x14, 0x81)
    assert K.key_down?("capslock")
  end
end
