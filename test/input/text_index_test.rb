require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start(version: "17.3.116", main_window: false)

# The shortcut map's text index, driven through the insides against a plain Hash of
# [scope, text] => index: the same answers for every insert and find, whatever the
# texts' lengths (the index reads eight bytes at a time), scopes and order.
class TextIndexTest < Minitest::Test
  P = HostSim::Probe
  LIMIT = 10 # seconds: an index whose probing never ends fails the test instead

  # Texts about a word's boundary and beyond, sharing first words, with NULs and bytes
  # beyond ASCII, and the empty text.
  TEXTS = ["", "a", "ab", "abc", "abcd", "abcde", "abcdefg", "abcdefgh", "abcdefghi",
           "abcdefgh\0", "abcdefghijklmnop", "abcdefghijklmnopq", "abcdefghijklmnoq",
           "\0", "\0\0", "a\0", "\u00DCber".b, "Gr\u00F6\u00DFe anpassen".b, "x" * 100, "x" * 101,
           "Menu 1", "Menu 10", "Item 1.1", "Item 1.10", "Ctrl", "Strg"].freeze

  # Runs the operations in the index and in the model; every answer the same, and the
  # index never more than three quarters full.
  def check(operations)
    model = {}
    outcomes = P.text_index_run(operations, LIMIT)
    assert_equal operations.size, outcomes.size
    operations.zip(outcomes).each do |(kind, scope, text, index), (answer, copied, size, capacity)|
      where = "#{kind} #{scope}/#{text.inspect}"
      if kind == :insert
        expected = model.fetch([scope, text]) { model[[scope, text]] = index }
        assert_equal expected, answer, where
        assert copied, "#{where}: the entry is the index's own copy of the text"
      else
        assert_equal [model[[scope, text]]], [answer], where # nil: not held
      end
      assert_equal model.size, size, where
      assert capacity.zero? || (capacity >= 16 && (capacity & (capacity - 1)).zero?), "#{where}: #{capacity} slots"
      assert size * 4 <= capacity * 3, "#{where}: #{size} of #{capacity} slots used"
    end
  end

  def test_answers_as_a_plain_map
    operations = []
    [0, 1, 7, 0xFFFFFFFE].each do |scope|
      TEXTS.each do |text|
        operations << [:find, scope, text]
        operations << [:insert, scope, text, operations.size]
        operations << [:find, scope, text]
      end
    end
    TEXTS.reverse_each { |text| operations << [:insert, 1, text, 999] } # all held: their first index
    TEXTS.each { |text| operations << [:find, 2, text] }                 # a scope never used
    check(operations)
  end

  # Many texts, each found after the index grows past it; absent texts of the same
  # shapes at every size, the table full to its limit included (16 texts and one more:
  # a table that grows only when full has no free slot left to end a search).
  def test_growing
    operations = []
    300.times do |n|
      text = n.even? ? "Item #{n}" : "a much longer item text #{n}"
      operations << [:insert, n % 3, text, n]
      operations << [:find, n % 3, "absent #{n}"]
      operations << [:find, (n + 1) % 3, text]
    end
    300.times { |n| operations << [:find, n % 3, n.even? ? "Item #{n}" : "a much longer item text #{n}"] }
    check(operations)
    full = Array.new(12) { |n| [:insert, 0, "step #{n}", n] }
    check(full + [[:find, 0, "one more"], [:insert, 0, "one more", 12], [:find, 0, "yet another"]])
  end
end
