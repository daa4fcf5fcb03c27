# The toolbar container commands on hosts of generations 12 and 16 with fewer than four
# containers, one of them destroyed after start-up. Slot 1 names no window any more,
# slots 2 and 3 none at all: all three are hidden and empty, and nothing is shown or
# hidden there.
# host-kit-table: 12.0.3 16.1.1
require "test_helper"
require "host_kit/host"
require "host_kit/win32_constants"
require "observers"

CONTAINERS = [1, 1].freeze

HostSim.start(version: HostSim.table_entry, containers: CONTAINERS)
require "zyl_vistrel"
HostSim.destroy_window(HostSim.windows[:containers][1])

class MissingContainersTest < Minitest::Test
  H = HostSim

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  def first
    H.windows[:containers].first
  end

  def test_the_missing_slots_are_hidden_and_empty
    H.show_window(first, Win32::SW_SHOWNOACTIVATE)
    assert_equal [true, false, false, false], (1..4).map { |i| sketchup.is_toolbar_container_visible?(i) }
    assert_equal [false, true, true, true], (1..4).map { |i| sketchup.is_toolbar_container_hidden?(i) }
    assert_equal [true, false, false, false], (1..4).map { |i| sketchup.is_toolbar_container_filled?(i) }
    assert_equal [false, true, true, true], (1..4).map { |i| sketchup.is_toolbar_container_empty?(i) }
    assert_equal [true, false, true, true], (5..8).map { |i| sketchup.is_toolbar_container_visible?(i) }
    assert_equal [true, false, false, false], (5..8).map { |i| sketchup.is_toolbar_container_hidden?(i) }
    assert_equal [true, false], (5..6).map { |i| sketchup.is_toolbar_container_filled?(i) }
    assert_equal [true, false], (5..6).map { |i| sketchup.is_toolbar_container_empty?(i) }
  end

  def test_nothing_is_shown_or_hidden_in_a_missing_slot
    H.show_window(first, Win32::SW_SHOWNOACTIVATE)
    H.clear_messages(H.main_window)
    [[2, true], [2, false], [3, true], [4, false], [5, true], [6, true]].each do |index, state|
      refute sketchup.show_toolbar_container(index, state), [index, state].inspect
      assert_empty H.messages(H.main_window), [index, state].inspect
    end
    assert sketchup.show_toolbar_container(6, false, false)
    refute H.visible?(first)
    assert sketchup.show_toolbar_container(5, true, false)
    assert H.visible?(first)
  end
end
