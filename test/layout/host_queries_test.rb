require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "rbconfig"

# The queries on a host whose view has a sunken edge, so the view's window rectangle
# and its client area differ.
HostSim.start(version: "17.3.116", view_border: true)
require "zyl_vistrel"

class HostQueriesTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup

  def view
    HostSim.view
  end

  def teardown
    HostSim.set_menu(HostSim.main_window, HostSim.menu_bar) unless HostSim.get_menu(HostSim.main_window)
  end

  # The client area's screen rectangle as the window system reports it.
  def client_area(window)
    left, top = HostSim.client_origin(window)
    _, _, width, height = HostSim.client_rect(window)
    [left, top, left + width, top + height]
  end

  def test_the_handles_are_the_hosts
    assert_equal HostSim.main_window, S.get_main_window
    assert_equal view, S.get_viewport
    refute_nil HostSim.menu_bar
    assert_equal HostSim.menu_bar, S.get_menu_bar
  end

  def test_the_menu_bar_is_the_one_found_at_start_also_while_it_is_off
    HostSim.set_menu(HostSim.main_window, nil)
    assert_nil HostSim.get_menu(HostSim.main_window)
    assert_equal HostSim.menu_bar, S.get_menu_bar
  end

  def test_the_executable_path_names_this_ruby_with_forward_slashes
    path = S.get_executable_path
    assert_equal Encoding::UTF_8, path.encoding
    refute_includes path, "\\"
    assert_match %r{\A[A-Za-z]:/.+/ruby\.exe\z}i, path
    assert_equal File.expand_path(RbConfig.ruby).downcase, path.downcase
  end

  # Each row: style bits added, the extended style, where the window is moved and sized
  # afterwards (which recomputes its frame; nil: left as it is), and whether its client
  # area is inset from its window rectangle then (nil: whatever the system makes of it).
  FRAMES = [
    [0, WS_EX_CLIENTEDGE, [13, 9, 500, 300], true],
    [0, 0, [20, 14, 503, 301], false],
    [WS_BORDER, WS_EX_STATICEDGE, [27, 19, 506, 302], true],
    [WS_CAPTION | WS_THICKFRAME, WS_EX_CLIENTEDGE, [34, 24, 509, 303], true], # top part thicker
    [WS_THICKFRAME, WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE, [41, 29, 512, 304], true],
    [0, WS_EX_CLIENTEDGE, [5, 6, 3, 3], nil], # smaller than its frame
    [0, WS_EX_CLIENTEDGE, [13, 9, 500, 300], true],
    [0, 0, nil, true], # the edge stays until the frame is recomputed
  ].freeze

  def test_the_viewport_geometry_is_its_client_area_on_the_screen_whatever_its_frame
    style = HostSim.window_style(view, GWL_STYLE)
    ex_style = HostSim.window_style(view, GWL_EXSTYLE)
    FRAMES.each_with_index do |(bits, ex_bits, place, inset), i|
      HostSim.set_window_style(view, GWL_STYLE, style | bits)
      HostSim.set_window_style(view, GWL_EXSTYLE, ex_bits)
      HostSim.move_window(view, *place) if place
      label = "frame #{i}"
      expected = client_area(view)
      unless inset.nil?
        assert_equal inset, HostSim.window_rect(view)[0, 2] != expected[0, 2], "#{label}: inset?"
      end
      assert_equal expected, S.get_viewport_rect, label
      assert_equal expected[0, 2], S.get_viewport_origin, label
      assert_equal [expected[2] - expected[0], expected[3] - expected[1]], S.get_viewport_size, label
    end
  ensure
    HostSim.set_window_style(view, GWL_STYLE, style)
    HostSim.set_window_style(view, GWL_EXSTYLE, ex_style)
    HostSim.lay_out(HostSim.main_window)
  end

  def test_rect_less_origin_is_the_size_and_the_centre_is_half_of_it
    left, top, right, bottom = S.get_viewport_rect
    assert_equal [right - left, bottom - top], S.get_viewport_size
    assert_equal HostSim.client_rect(view)[2, 2], S.get_viewport_size
    ox, oy = S.get_viewport_origin
    assert_equal [right - ox, bottom - oy], S.get_viewport_size
  end

  def test_the_centre_is_relative_to_the_client_area_and_truncated
    edge = HostSim.window_rect(view).zip(client_area(view)).map { |w, c| (w - c).abs }
    sizes = { [1001, 600] => [500, 300], [3, 5] => [1, 2], [1, 1] => [0, 0] }
    [[0, 0], [211, 47], [-30, -20]].each do |x, y|
      sizes.each do |(width, height), centre|
        HostSim.move_window(view, x, y, width + edge[0] + edge[2], height + edge[1] + edge[3])
        assert_equal [width, height], S.get_viewport_size, "#{width}x#{height} at #{x}, #{y}"
        assert_equal centre, S.get_viewport_center, "#{width}x#{height} at #{x}, #{y}"
      end
    end
  ensure
    HostSim.lay_out(HostSim.main_window)
  end

  def test_each_geometry_call_answers_a_fresh_array
    %i[get_viewport_rect get_viewport_origin get_viewport_size get_viewport_center].each do |f|
      first = S.public_send(f)
      refute_same first, S.public_send(f), f
      refute first.frozen?, f
    end
  end
end
