# The toolbar container commands on hosts of generations 12 (containers only shown and
# hidden), 13 and 16 (fitted to their toolbars, and flattened when hidden), each with
# four containers.
# host-kit-table: 12.0.3 13.0.1 16.1.1
require "test_helper"
require "host_kit/host"
require "host_kit/win32_constants"
require "observers"

# Each container holds three toolbars in three rows: the first in the middle row, the
# second nearest to the container's outer edge, the third furthest from it, so that
# the toolbars met later widen the extent met first on both sides. Each toolbar holds
# a visible control reaching past it (a grandchild of the container, which is no
# toolbar). Every test arranges the containers it needs first.
CONTAINERS = Array.new(4) { { toolbars: [true, false, false], controls: true } }.freeze

HostSim.start(version: HostSim.table_entry, containers: CONTAINERS)
require "zyl_vistrel"

class ToolbarContainersTest < Minitest::Test
  include Win32
  H = HostSim
  ROW = H::Builders::TOOLBAR_THICKNESS        # one row of toolbars
  ROW_OFFSET = ROW + H::Builders::TOOLBAR_GAP
  TWO_ROWS = ROW_OFFSET + ROW                 # two neighbouring rows
  THREE_ROWS = 2 * ROW_OFFSET + ROW           # the outer and the inner row
  ROWS = [1, 0, 2].freeze                     # each toolbar's row
  MISFIT = ROW + 12                           # a container thicker than its toolbars

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  def fits?
    H.generation >= 13
  end

  def frame
    H.main_window
  end

  def containers
    H.windows[:containers].first(4)
  end

  def toolbars(slot)
    H.windows[:toolbars][slot]
  end

  def visible_states
    containers.map { |c| H.visible?(c) }
  end

  def thickness(slot)
    left, top, right, bottom = H.window_rect(containers[slot])
    slot < 2 ? bottom - top : right - left
  end

  # Puts each container in the state given: visible or hidden; its toolbars shown as
  # `toolbars` says, or the first one for a filled container and none for an empty
  # one; as thick as `thickness` says, or as its visible toolbars. Lays the frame out
  # and clears what reached the frame and the containers.
  def arrange(visible: [true] * 4, filled: [true] * 4, toolbars: nil, thickness: nil)
    containers.each_with_index do |container, slot|
      shown = toolbars ? toolbars[slot] : [filled[slot], false, false]
      self.toolbars(slot).zip(shown, ROWS) do |toolbar, on, row|
        place_in_row(toolbar, slot, row)
        set_shown(toolbar, on)
      end
      rows = ROWS.select.with_index { |_, i| shown[i] }
      extent = rows.empty? ? 0 : (rows.max - rows.min) * ROW_OFFSET + ROW
      H.show_window(container, visible[slot] ? SW_SHOWNOACTIVATE : SW_HIDE)
      H.refit_container(container, thickness ? thickness[slot] : extent)
    end
    ([frame] + containers).each { |w| H.clear_messages(w) }
  end

  # The toolbar's own WS_VISIBLE bit, whatever its container's visibility.
  def set_shown(toolbar, on)
    style = H.window_style(toolbar, H::GWL_STYLE)
    style = on ? style | H::Builders::WS_VISIBLE : style & ~H::Builders::WS_VISIBLE
    H.set_window_style(toolbar, H::GWL_STYLE, style)
  end

  def place_in_row(toolbar, slot, row)
    length = H::Builders::TOOLBAR_LENGTH
    if slot < 2
      H.move_window(toolbar, 0, row * ROW_OFFSET, length, ROW)
    else
      H.move_window(toolbar, row * ROW_OFFSET, 0, ROW, length)
    end
  end

  # The container's rectangle with its outer edge where it was and its inner edge
  # `thickness` away.
  def with_thickness(rect, slot, thickness)
    left, top, right, bottom = rect
    case slot
    when 0 then [left, top, right, top + thickness]
    when 1 then [left, bottom - thickness, right, bottom]
    when 2 then [left, top, left + thickness, bottom]
    else [right - thickness, top, right, bottom]
    end
  end

  def size_messages
    H.messages(frame).select { |m, _, _| m == Win32::WM_SIZE }
  end

  # Per slot: before (visible, thickness, toolbars shown), the state asked for, then
  # the thickness after from 13, and the result from 13 and before 13. The visibility
  # after is always the state asked for; before 13 the rectangle never changes.
  SHOW_CASES = [
    # visible, thickness, toolbars,        state, fitted,   result 13+, result before 13
    [true,  MISFIT,   [true, false, false], true,  ROW,        true,  false],
    [true,  ROW,      [true, false, false], true,  ROW,        false, false],
    [true,  ROW,      [false, false, true], true,  ROW,        false, false],
    [true,  ROW,      [true, true, false],  true,  TWO_ROWS,   true,  false],
    [true,  ROW,      [true, false, true],  true,  TWO_ROWS,   true,  false],
    [true,  TWO_ROWS, [true, true, false],  true,  TWO_ROWS,   false, false],
    [true,  ROW,      [false, true, true],  true,  THREE_ROWS, true,  false],
    [false, ROW,      [true, false, false], true,  ROW,        true,  true],
    [false, MISFIT,   [true, false, false], true,  ROW,        true,  true],
    [false, ROW,      [false, false, false], true, 0,          true,  true],
    [true,  0,        [false, false, false], true, 0,          false, false],
    [true,  ROW,      [false, false, false], true, 0,          true,  false],
    [true,  ROW,      [true, false, false], false, 0,          true,  true],
    [false, ROW,      [true, false, false], false, 0,          true,  false],
    [false, 0,        [true, false, false], false, 0,          false, false],
    [false, 0,        [false, false, false], false, 0,         false, false],
  ].freeze

  def test_showing_and_hiding_one_container
    4.times do |slot|
      SHOW_CASES.each do |visible, thick, shown, state, fitted, result_fitting, result_showing|
        label = "container #{slot + 1}: #{[visible, thick, shown, state].inspect}"
        arrange(visible: Array.new(4) { |i| i == slot ? visible : true },
                toolbars: Array.new(4) { |i| i == slot ? shown : [true, false, false] },
                thickness: Array.new(4) { |i| i == slot ? thick : ROW })
        before = H.window_rect(containers[slot])
        assert_equal(fits? ? result_fitting : result_showing, sketchup.show_toolbar_container(slot + 1, state, false), label)
        assert_equal state, H.visible?(containers[slot]), label
        expected = fits? ? with_thickness(before, slot, fitted) : before
        assert_equal expected, H.window_rect(containers[slot]), label
        others = (0...4).to_a - [slot]
        assert_equal [true] * 3, others.map { |i| H.visible?(containers[i]) }, label
        assert_equal [ROW] * 3, others.map { |i| thickness(i) }, label
        assert_empty size_messages, label
      end
    end
  end

  def test_a_change_refreshes_the_layout_once_unless_told_not_to
    [
      # call,           visible before, changed, refreshes
      [[1, false],        [true] * 4,     true,  true],
      [[1, false, true],  [true] * 4,     true,  true],
      [[1, false, 1],     [true] * 4,     true,  true],
      [[1, false, false], [true] * 4,     true,  false],
      [[1, false, nil],   [true] * 4,     true,  false],
      [[6, false],        [true] * 4,     true,  true],
      [[6, false, false], [true] * 4,     true,  false],
      [[6, true],         [false] * 4,    true,  true],
      [[1, true],         [true] * 4,     false, false],
      [[6, true],         [true] * 4,     false, false],
    ].each do |args, visible, changed, refreshes|
      arrange(visible: visible)
      view_before = H.window_rect(H.view)
      assert_equal changed, sketchup.show_toolbar_container(*args), args.inspect
      assert_equal(refreshes ? [[Win32::WM_SIZE, 0, 0]] : [], size_messages, args.inspect)
      # The frame laid its bars out again: the view took over or gave up the space.
      assert_equal refreshes, H.window_rect(H.view) != view_before, args.inspect
    end
  end

  def test_showing_every_filled_container_when_all_are_empty_changes_nothing
    [true, false].each do |visible|
      arrange(visible: [visible] * 4, filled: [false] * 4, thickness: [ROW] * 4)
      rects = containers.map { |c| H.window_rect(c) }
      refute sketchup.show_toolbar_container(5, true), "visible #{visible}"
      assert_equal [visible] * 4, visible_states
      assert_equal rects, containers.map { |c| H.window_rect(c) }
      assert_empty size_messages
      containers.each { |c| assert_empty H.messages(c).select { |m, _, _| m == Win32::WM_WINDOWPOSCHANGED } }
    end
  end

  # Numbers below 1 act on container 1, above 6 on all four; 5 on the filled ones only.
  def test_group_numbers_and_clamping
    [
      # index, state, visible before,            filled,                   visible after,             result
      [0,     false, [true] * 4,                 [true] * 4,               [false, true, true, true],  true],
      [-7,    false, [true] * 4,                 [true] * 4,               [false, true, true, true],  true],
      [2,     false, [true] * 4,                 [true] * 4,               [true, false, true, true],  true],
      [3,     true,  [false] * 4,                [true] * 4,               [false, false, true, false], true],
      [4,     false, [true] * 4,                 [true] * 4,               [true, true, true, false],  true],
      [5,     false, [true] * 4,                 [true, false, true, false], [false, true, false, true], true],
      [5,     true,  [false] * 4,                [false, true, false, true], [false, true, false, true], true],
      [6,     true,  [false, true, true, false], [true] * 4,               [true] * 4,                 true],
      [6,     false, [true] * 4,                 [false] * 4,              [false] * 4,                true],
      [7,     false, [true] * 4,                 [true, false, true, false], [false] * 4,              true],
      [8,     true,  [false] * 4,                [true] * 4,               [true] * 4,                 true],
      [42,    false, [true, false, false, true], [true] * 4,               [false] * 4,                true],
      [2**31 - 1, true, [true] * 4,              [true] * 4,               [true] * 4,                 false],
      [-2**31, true, [true] * 4,                 [true] * 4,               [true] * 4,                 false],
    ].each do |index, state, visible, filled, after, result|
      label = [index, state, visible, filled].inspect
      arrange(visible: visible, filled: filled)
      assert_equal result, sketchup.show_toolbar_container(index, state, false), label
      assert_equal after, visible_states, label
    end
  end

  # Visible and filled states of the four containers, and what each query answers for
  # 1 to 8 (visible?, hidden?) and 1 to 6 (filled?, empty?).
  QUERY_CASES = [
    { visible: [true] * 4, filled: [true] * 4,
      visible?: [true, true, true, true, true, true, true, true],
      hidden?: [false, false, false, false, false, false, false, false],
      filled?: [true, true, true, true, true, true], empty?: [false, false, false, false, false, false] },
    { visible: [false] * 4, filled: [false] * 4,
      visible?: [false, false, false, false, false, false, false, false],
      hidden?: [true, true, true, true, true, true, false, false],
      filled?: [false, false, false, false, false, false], empty?: [true, true, true, true, true, true] },
    { visible: [true] * 4, filled: [false] * 4,
      visible?: [true, true, true, true, true, true, false, false],
      hidden?: [false, false, false, false, false, false, false, false],
      filled?: [false] * 6, empty?: [true] * 6 },
    { visible: [true, false, true, false], filled: [true, true, false, false],
      visible?: [true, false, true, false, true, false, true, false],
      hidden?: [false, true, false, true, true, false, true, false],
      filled?: [true, true, false, false, true, false], empty?: [false, false, true, true, true, false] },
    { visible: [false, true, true, true], filled: [false, true, false, true],
      visible?: [false, true, true, true, true, false, true, true],
      hidden?: [true, false, false, false, true, false, false, false],
      filled?: [false, true, false, true, true, false], empty?: [true, false, true, false, true, false] },
    { visible: [true, false, false, true], filled: [false, true, true, false],
      visible?: [true, false, false, true, true, false, false, false],
      hidden?: [false, true, true, false, true, false, true, true],
      filled?: [false, true, true, false, true, false], empty?: [true, false, false, true, true, false] },
    { visible: [false, false, false, true], filled: [false, false, false, true],
      visible?: [false, false, false, true, true, false, true, true],
      hidden?: [true, true, true, false, true, false, false, false],
      filled?: [false, false, false, true, true, false], empty?: [true, true, true, false, true, false] },
  ].freeze

  def test_queries_of_one_container_and_of_the_groups
    QUERY_CASES.each do |c|
      arrange(visible: c[:visible], filled: c[:filled])
      label = "visible #{c[:visible]}, filled #{c[:filled]}"
      assert_equal c[:visible?], (1..8).map { |i| sketchup.is_toolbar_container_visible?(i) }, "visible? #{label}"
      assert_equal c[:hidden?], (1..8).map { |i| sketchup.is_toolbar_container_hidden?(i) }, "hidden? #{label}"
      assert_equal c[:filled?], (1..6).map { |i| sketchup.is_toolbar_container_filled?(i) }, "filled? #{label}"
      assert_equal c[:empty?], (1..6).map { |i| sketchup.is_toolbar_container_empty?(i) }, "empty? #{label}"
    end
  end

  # A container is filled by a visible toolbar of its own, in whichever row; neither a
  # hidden toolbar nor a visible control in one counts; its own visibility plays no part.
  def test_what_fills_a_container
    [
      [[true, false, false], true], [[false, true, false], true], [[false, false, true], true],
      [[true, true, true], true], [[false, false, false], false],
    ].each do |shown, filled|
      [true, false].each do |visible|
        arrange(visible: [visible] * 4, toolbars: [shown] * 4)
        assert_equal [filled] * 4, (1..4).map { |i| sketchup.is_toolbar_container_filled?(i) }, shown.inspect
        assert_equal [!filled] * 4, (1..4).map { |i| sketchup.is_toolbar_container_empty?(i) }, shown.inspect
      end
    end
  end
  CONTAINER_EVENTS = %i[swo_on_toolbar_container_visibility_changed swo_on_toolbar_container_filled
                        swo_on_toolbar_container_emptied].freeze

  # The commands' changes reach the observers through the container hooks, 10 ms later:
  # after a pump, never from inside the command.
  def test_the_commands_changes_arrive_as_deferred_events
    observer = Observers::Recorder.new(:containers, *CONTAINER_EVENTS)
    arrange
    H.pump(40)
    sketchup.add_observer(observer)
    Observers.clear
    assert sketchup.show_toolbar_container(6, false)
    assert_empty Observers.events(:containers), "nothing from inside the command"
    H.pump(60)
    hidden = (1..4).map { |n| [:swo_on_toolbar_container_visibility_changed, [n, false]] }
    assert_equal hidden, Observers.events(:containers), "still holding visible toolbars: no emptied event"

    Observers.clear
    assert sketchup.show_toolbar_container(2, true)
    H.pump(60)
    assert_equal [[:swo_on_toolbar_container_visibility_changed, [2, true]]], Observers.events(:containers)

    # A shown container whose toolbars were all hidden is fitted to nothing (from 13),
    # and its fill check then finds it empty; before 13 it keeps its size.
    Observers.clear
    toolbars(1).each { |t| set_shown(t, false) }
    assert_equal fits?, sketchup.show_toolbar_container(2, true)
    assert_empty Observers.events(:containers)
    H.pump(60)
    assert_equal(fits? ? [[:swo_on_toolbar_container_emptied, [2]]] : [], Observers.events(:containers))
  ensure
    sketchup.remove_observer(observer)
  end
end
