require "test_helper"
require "host_kit/host"
require "cursor_lock"

# The view has a sunken edge: its client area starts inside its window rectangle.
HostSim.start(version: "17.3.116", view_border: true)
require "zyl_vistrel"

class CursorTest < Minitest::Test
  include CursorLock

  C = Zyl::Vistrel::Cursor

  def put_cursor(x, y)
    assert HostSim.set_cursor_pos(x, y)
    assert_equal [x, y], HostSim.cursor_pos, "the system keeps the position"
  end

  def client_origin
    origin = HostSim.client_origin(HostSim.view)
    refute_equal HostSim.window_rect(HostSim.view)[0, 2], origin, "the view has a frame"
    origin
  end

  def test_every_mode_but_2_gives_screen_coordinates
    put_cursor(321, 234)
    [[], [1], [0], [7], [3], [-2], [1.9], [2**31 - 1]].each do |args|
      assert_equal [321, 234], C.get_pos(*args), "get_pos(#{args.join(', ')})"
    end
  end

  def test_mode_2_is_relative_to_the_viewports_client_area_and_not_clipped
    left, top = client_origin
    _, _, width, height = HostSim.client_rect(HostSim.view)
    rows = [
      [[0, 0], [0, 0]],
      [[17, 29], [17, 29]],
      [[-5, 0], [-5, 0]],                          # left of the viewport
      [[3, -7], [3, -7]],                          # above it
      [[width + 4, height + 6], [width + 4, height + 6]], # beyond it
    ]
    rows.each do |(dx, dy), expected|
      put_cursor(left + dx, top + dy)
      assert_equal expected, C.get_pos(2), "cursor at #{dx}, #{dy} from the client area"
      assert_equal expected, C.get_pos(2.9), "2.9 is 2"
      assert_equal [left + dx, top + dy], C.get_pos
    end
  end

  def test_mode_2_follows_the_viewport_when_it_moves
    put_cursor(400, 300)
    [[10, 20, 300, 200], [57, 41, 250, 150]].each do |x, y, w, h|
      HostSim.move_window(HostSim.view, x, y, w, h)
      left, top = client_origin
      assert_equal [400 - left, 300 - top], C.get_pos(2)
    end
  ensure
    HostSim.lay_out(HostSim.main_window)
  end

  def test_bad_arguments_raise
    assert_raises(TypeError) { C.get_pos(nil) }
    assert_raises(TypeError) { C.get_pos("2") }
    assert_raises(RangeError) { C.get_pos(2**31) }
    assert_raises_with(ArgumentError, "Wrong number of arguments! Expected 0..1 arguments.") do
      C.get_pos(1, 2)
    end
  end
end
