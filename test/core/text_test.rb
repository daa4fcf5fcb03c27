require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start
require "zyl_vistrel"

# Wide strings and Ruby strings, through the simulator's link of the library's code.
class TextTest < Minitest::Test
  P = HostSim::Probe
  CLEF = "\u{1D11E}" # outside the Basic Multilingual Plane: a surrogate pair in UTF-16

  def units(text)
    text.encode("UTF-16LE").unpack("v*")
  end

  def test_to_ruby_string
    ["", "Model Info", "Entité ✓", CLEF, "a#{CLEF}b"].each do |text|
      result = P.to_ruby_string(units(text))
      assert_equal Encoding::UTF_8, result.encoding
      assert_equal text, result
      assert result.valid_encoding?
    end
    assert_equal 1, P.to_ruby_string(units(CLEF)).length
    assert_equal 4, P.to_ruby_string(units(CLEF)).bytesize
  end

  def test_to_ruby_string_rejects_lone_surrogates
    [[0xD834], [0x61, 0xDD1E], [0xD834, 0x61], [0xDD1E, 0xD834]].each do |bad|
      error = assert_raises(RangeError) { P.to_ruby_string(bad) }
      assert_match(/invalid codepoint 0x(D834|DD1E) in UTF-8/, error.message)
    end
  end

  def test_to_ruby_utf8
    text = "Fenêtre #{CLEF}"
    all = units(text)
    assert_equal text, P.to_ruby_utf8(all, all.size)
    assert_equal Encoding::UTF_8, P.to_ruby_utf8(all, all.size).encoding
    assert_equal "Fen", P.to_ruby_utf8(all, 3)
    assert_nil P.to_ruby_utf8([], 0)
    assert_nil P.to_ruby_utf8(all, 0)
    # The system's converter replaces a lone surrogate rather than failing.
    assert_equal "a\uFFFD", P.to_ruby_utf8([0x61, 0xD834], 2)
  end

  def test_from_ruby_string
    assert_equal [0], P.from_ruby_string("")
    assert_equal [0x61, 0x62, 0], P.from_ruby_string("ab")
    assert_equal [0xD834, 0xDD1E, 0], P.from_ruby_string(CLEF)
    assert_equal units("Entité ✓") + [0], P.from_ruby_string("Entité ✓")
    assert_equal [0x41, 0], P.from_ruby_string("A".encode("US-ASCII"))
    assert_equal [0xE9, 0], P.from_ruby_string("\xE9".b)
  end

  def test_from_ruby_string_reads_other_encodings_as_their_characters
    assert_equal [0x20AC, 0xE9, 0], P.from_ruby_string("€é".encode("Windows-1252"))
    assert_equal [0x65E5, 0], P.from_ruby_string("日".encode("Shift_JIS"))
    assert_equal [0xD834, 0xDD1E, 0], P.from_ruby_string(CLEF.encode("UTF-16BE"))
  end

  # The byte order mark of "UTF-16" and "UTF-32" is no character: it goes, and the order
  # it gives is the order the rest is read in.
  def test_from_ruby_string_drops_a_byte_order_mark
    [["ab".encode("UTF-16"), [0x61, 0x62, 0]],
     ["\xFF\xFEa\x00".dup.force_encoding("UTF-16"), [0x61, 0]],
     ["a#{CLEF}".encode("UTF-32"), [0x61, 0xD834, 0xDD1E, 0]],
     ["\xFF\xFE\x00\x00b\x00\x00\x00".dup.force_encoding("UTF-32"), [0x62, 0]],
     ["\uFEFFab".encode("UTF-16LE"), [0xFEFF, 0x61, 0x62, 0]]].each do |text, expected|
      assert_equal expected, P.from_ruby_string(text), "#{text.encoding} #{text.bytes.inspect}"
    end
  end

  def test_from_ruby_string_uses_to_str
    text = Object.new
    def text.to_str
      "via to_str"
    end
    assert_equal units("via to_str") + [0], P.from_ruby_string(text)
  end

  def test_from_ruby_string_errors
    [nil, 1, :sym, ["a"]].each do |bad|
      assert_raises(TypeError) { P.from_ruby_string(bad) }
    end
    error = assert_raises(ArgumentError) { P.from_ruby_string("ok\xFF".dup.force_encoding("UTF-8")) }
    assert_match(/invalid byte sequence in UTF-8/, error.message)
  end

  def test_round_trip
    text = "Ω #{CLEF} \u00A0 end"
    assert_equal text, P.to_ruby_string(P.from_ruby_string(text)[0...-1])
  end
end
