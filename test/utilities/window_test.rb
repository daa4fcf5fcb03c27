require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"

HostSim.start
require "zyl_vistrel"

class WindowTest < Minitest::Test
  include Win32
  W = Zyl::Vistrel::Window

  RED = 0x0000FF # a COLORREF: 0x00BBGGRR

  WINDOW_ERROR = "Given handle does not reference a valid window!".freeze
  EXPECTED_2_TO_3 = "Wrong number of arguments! Expected 2..3 arguments.".freeze
  EXPECTED_3_TO_4 = "Wrong number of arguments! Expected 3..4 arguments.".freeze

  # The handle of a window that existed once: an Integer that names no window now.
  NOT_A_WINDOW = HostSim.create_test_window("ZvGone", WS_POPUP, 0, nil, 0, 0, 10, 10).tap do |h|
    HostSim.destroy_window(h)
  end

  def setup
    @windows = []
  end

  def teardown
    HostSim.lock_window_update(nil)
    @windows.reverse_each { |h| HostSim.destroy_window(h) if HostSim.window?(h) }
  end

  # A window of the simulator's own recording class. Each test that changes a class
  # background names its own class, since the change reaches every window of it.
  def window(style: WS_POPUP | WS_VISIBLE, ex_style: 0, parent: nil, rect: [100, 120, 300, 200],
             class_name: "ZvWindowTest")
    h = HostSim.create_test_window(class_name, style, ex_style, parent, *rect)
    assert h, "the simulator made no window"
    @windows << h
    h
  end

  def child(parent, rect: [0, 0, 50, 40])
    window(style: WS_CHILD | WS_VISIBLE, parent: parent, rect: rect)
  end

  def size_of(h)
    l, t, r, b = HostSim.window_rect(h)
    [r - l, b - t]
  end

  def origin_of(h)
    HostSim.window_rect(h)[0, 2]
  end

  def topmost?(h)
    HostSim.window_style(h, GWL_EXSTYLE) & WS_EX_TOPMOST != 0
  end

  # --- handles ----------------------------------------------------------------------

  # Every function that takes a handle, with later arguments that are valid.
  def calls_with_handle(h)
    {
      send_message: [h, HostSim::WM_ECHO_LPARAM, 0, 5],
      show: [h, 5],
      set_active: [h],
      set_keyboard_focus: [h],
      lock_update: [h],
      set_pos: [h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE],
      get_window: [h, GW_CHILD],
      get_long: [h, GWL_STYLE],
      set_long: [h, GWLP_USERDATA, 5],
      set_layered_attributes: [h, 0, 255, 2],
      is_visible?: [h],
      set_background_color: [h, "red"],
      get_size: [h],
      set_size: [h, 10, 10],
      get_origin: [h],
      set_origin: [h, 10, 10],
    }
  end

  def test_a_null_handle_is_passed_on_and_the_calls_result_returned
    expected = {
      send_message: 0, show: 0, lock_update: true, set_pos: false, get_window: nil,
      get_long: 0, set_long: 0, set_layered_attributes: false, is_visible?: false,
      set_background_color: nil, get_size: nil, set_size: false, get_origin: nil,
      set_origin: false,
    }
    [nil, 0].each do |null|
      calls_with_handle(null).each do |function, args|
        result = W.public_send(function, *args)
        label = "#{function}(#{null.inspect}, ...)"
        if !expected.key?(function) # set_active, set_keyboard_focus: the previous window, if any
          assert(result.nil? || HostSim.window?(result), "#{label}: #{result}")
        elsif expected[function].nil?
          assert_nil result, label
        else
          assert_equal expected[function], result, label
        end
      end
    end
  end

  def test_a_handle_that_names_no_window_raises_before_any_other_argument_is_read
    refute HostSim.window?(NOT_A_WINDOW)
    calls_with_handle(NOT_A_WINDOW).each do |function, args|
      assert_raises_with(TypeError, WINDOW_ERROR) { W.public_send(function, *args) }
      # Arguments that would raise errors of their own do not come first.
      bad_rest = args.drop(1).map { :not_a_number }
      assert_raises_with(TypeError, WINDOW_ERROR) { W.public_send(function, NOT_A_WINDOW, *bad_rest) }
    end
  end

  def test_a_handle_that_is_no_integer_raises_rubys_conversion_error
    h = window
    error = assert_raises(TypeError) { W.is_visible?("#{h}") }
    refute_equal WINDOW_ERROR, error.message
  end

  def test_the_other_arguments_are_converted_in_order_with_rubys_errors
    h = window
    cases = [
      # call, exception and message pattern of the first bad argument's error (nil:
      # the exception class tells it)
      [-> { W.show(h, nil) }, TypeError, /nil/],
      [-> { W.send_message(h, 2**32, 0, 0) }, RangeError, nil],
      [-> { W.send_message(h, 0, 2**64, :x) }, RangeError, nil],
      [-> { W.send_message(h, 0, 0, "x") }, TypeError, /string/i],
      [-> { W.set_pos(h, 2**63, nil, 0, 0, 0, 0) }, RangeError, nil],
      [-> { W.set_pos(h, 0, nil, 0, 0, 0, "x") }, TypeError, /nil/],
      [-> { W.set_pos(h, 0, 0, 0, 0, 0, "x") }, TypeError, /string/i],
      [-> { W.set_pos(h, 0, 0, 0, 2**31, 0, 0) }, RangeError, nil],
      [-> { W.get_window(h, "x") }, TypeError, /string/i],
      [-> { W.get_long(h, nil) }, TypeError, /nil/],
      [-> { W.set_long(h, GWLP_USERDATA, 2**63) }, RangeError, nil],
      [-> { W.set_long(h, nil, "x") }, TypeError, /nil/],
      [-> { W.set_layered_attributes(h, [255, 0], nil, "x") }, TypeError, /nil/],
      [-> { W.set_layered_attributes(h, 2**32, 255, 3) }, RangeError, nil],
      [-> { W.set_layered_attributes(h, 0, nil, "x") }, TypeError, /nil/],
      [-> { W.set_layered_attributes(h, 0, 255, "x") }, TypeError, /string/i],
      [-> { W.set_size(h, nil, "x") }, TypeError, /nil/],
      [-> { W.set_origin(h, 0, "x") }, TypeError, /string/i],
    ]
    cases.each_with_index do |(call, klass, message), i|
      error = assert_raises(klass, "case #{i}", &call)
      assert_match message, error.message, "case #{i}" if message
    end
  end

  # --- argument counts ---------------------------------------------------------------

  def test_variable_count_functions_check_their_count_first
    h = window
    cases = [
      [:set_background_color, [], EXPECTED_2_TO_3],
      [:set_background_color, [h], EXPECTED_2_TO_3],
      [:set_background_color, [h, "red", nil, nil], EXPECTED_2_TO_3],
      [:set_background_color, [NOT_A_WINDOW], EXPECTED_2_TO_3],
      [:set_size, [h, 800], EXPECTED_3_TO_4],
      [:set_size, [h, 800, 600, true, nil], EXPECTED_3_TO_4],
      [:set_size, [NOT_A_WINDOW], EXPECTED_3_TO_4],
      [:set_origin, [], EXPECTED_3_TO_4],
      [:set_origin, [h, 10], EXPECTED_3_TO_4],
      [:set_origin, [h, 10, 10, true, nil], EXPECTED_3_TO_4],
    ]
    before = HostSim.window_rect(h)
    cases.each do |function, args, message|
      assert_raises_with(ArgumentError, message) { W.public_send(function, *args) }
    end
    assert_equal before, HostSim.window_rect(h)
    assert_equal HostSim::TEST_WINDOW_BACKGROUND, HostSim.brush_color(HostSim.class_brush(h))
  end

  def test_fixed_count_functions_raise_rubys_own_argument_error
    h = window
    [[:show, [h]], [:get_active, [h]], [:set_pos, [h, 0, 0, 0, 0, 0]], [:is_visible?, []]].each do |f, args|
      error = assert_raises(ArgumentError) { W.public_send(f, *args) }
      assert_match(/wrong number of arguments \(given #{args.size}, expected \d\)/, error.message)
    end
  end

  # --- activation and focus ---------------------------------------------------------

  def test_set_active_activates_and_returns_the_previously_active_window
    a = window
    b = window
    HostSim.activate(a)
    assert_equal a, W.get_active
    assert_equal a, W.set_active(b)
    assert_equal b, HostSim.active_window
    assert_equal b, W.get_active
  end

  def test_set_keyboard_focus_moves_the_focus_and_nil_removes_it
    top = window
    first = child(top)
    second = child(top)
    HostSim.activate(top)
    HostSim.focus(first)
    assert_equal first, W.get_keyboard_focus
    HostSim.clear_messages(second)
    assert_equal first, W.set_keyboard_focus(second)
    assert_equal second, HostSim.focus_window
    assert_includes HostSim.messages(second).map(&:first), 0x0007 # WM_SETFOCUS
    assert_equal second, W.set_keyboard_focus(nil)
    assert_nil HostSim.focus_window
    assert_nil W.get_keyboard_focus
  end

  # --- showing, visibility, update lock -----------------------------------------------

  def test_show_returns_the_previous_visibility_as_an_integer
    h = window
    hidden_before = W.show(h, 0)
    assert_kind_of Integer, hidden_before
    refute_equal 0, hidden_before
    refute HostSim.visible?(h)
    assert_equal 0, W.show(h, 0)
    assert_equal 0, W.show(h, 5) # SW_SHOW
    assert HostSim.visible?(h)
  end

  def test_is_visible_follows_the_window_state
    h = window
    assert_equal true, W.is_visible?(h)
    HostSim.show_window(h, 0)
    assert_equal false, W.is_visible?(h)
  end

  def test_lock_update_locks_one_window_and_nil_lifts_the_lock
    a = window
    b = window
    assert_equal true, W.lock_update(a)
    refute HostSim.lock_window_update(b), "a second window cannot be locked while one is"
    assert_equal false, W.lock_update(b)
    assert_equal true, W.lock_update(nil)
    assert HostSim.lock_window_update(b), "the lock was lifted"
  end

  # --- relations and window longs -------------------------------------------------------

  def test_get_window_follows_the_relation
    parent = window
    3.times { child(parent) }
    first, second, *, last = HostSim.z_order(parent)
    assert_equal first, W.get_window(parent, GW_CHILD)
    assert_equal second, W.get_window(first, GW_HWNDNEXT)
    assert_equal last, W.get_window(first, GW_HWNDLAST)
    assert_nil W.get_window(last, GW_HWNDNEXT)
    assert_nil W.get_window(parent, 99)
  end

  def test_set_long_and_get_long_keep_full_signed_64_bit_values
    h = window
    previous = HostSim.window_long_ptr(h, GWLP_USERDATA)
    [0x1234_5678_9ABC_DEF0, -2, -2**63, 2**63 - 1].each do |value|
      assert_equal previous, W.set_long(h, GWLP_USERDATA, value)
      assert_equal value, HostSim.window_long_ptr(h, GWLP_USERDATA)
      assert_equal value, W.get_long(h, GWLP_USERDATA)
      previous = value
    end
    topmost = window(ex_style: WS_EX_TOPMOST)
    assert_equal HostSim.window_style(topmost, GWL_EXSTYLE), W.get_long(topmost, GWL_EXSTYLE)
  end

  def test_get_long_of_a_style_with_the_top_bit_set_is_negative
    h = window(style: WS_POPUP | WS_VISIBLE)
    style = HostSim.window_style(h, GWL_STYLE)
    assert_equal WS_POPUP, style & WS_POPUP
    assert_equal style - 2**32, W.get_long(h, GWL_STYLE), "negative on Wine as on Windows"
    top = window(ex_style: 0x0800_0000 | WS_EX_TOPMOST) # WS_EX_NOACTIVATE: below the top bit
    assert_operator W.get_long(top, GWL_EXSTYLE), :>, 0
    assert_equal HostSim.window_long_ptr(h, GWLP_WNDPROC), W.get_long(h, GWLP_WNDPROC),
                 "other indices are 64-bit values as they are"
  end

  # --- messages --------------------------------------------------------------------------

  def test_send_message_passes_bit_patterns_and_returns_a_signed_result
    h = window
    cases = [
      # wparam, lparam, as the window receives them (WPARAM unsigned, LPARAM signed)
      [0, -2, 0, -2],
      [-1, 2**63, 2**64 - 1, -2**63],
      [2**64 - 1, 2**64 - 1, 2**64 - 1, -1],
      [7, 0x7FFF_FFFF_FFFF_FFFF, 7, 0x7FFF_FFFF_FFFF_FFFF],
    ]
    cases.each do |wparam, lparam, received_w, received_l|
      HostSim.clear_messages(h)
      assert_equal received_l, W.send_message(h, HostSim::WM_ECHO_LPARAM, wparam, lparam)
      assert_equal [[HostSim::WM_ECHO_LPARAM, received_w, received_l]], HostSim.messages(h)
      signed_w = received_w >= 2**63 ? received_w - 2**64 : received_w
      assert_equal signed_w, W.send_message(h, HostSim::WM_ECHO_WPARAM, wparam, lparam)
    end
  end

  # --- Z order and placement -------------------------------------------------------------

  def test_set_pos_places_a_child_in_the_z_order
    parent = window
    a, _, c = 3.times.map { child(parent) }
    rect = HostSim.window_rect(a)
    keep = SWP_NOMOVE | SWP_NOSIZE
    assert_equal true, W.set_pos(a, HWND_BOTTOM, 0, 0, 0, 0, keep)
    assert_equal a, HostSim.z_order(parent).last
    assert_equal true, W.set_pos(a, HWND_TOP, 0, 0, 0, 0, keep)
    assert_equal a, HostSim.z_order(parent).first
    assert_equal true, W.set_pos(a, c, 0, 0, 0, 0, keep)
    order = HostSim.z_order(parent)
    assert_equal order.index(c) + 1, order.index(a)
    assert_equal rect, HostSim.window_rect(a)
  end

  def test_set_pos_makes_a_window_topmost_and_back
    a = window
    b = window
    keep = SWP_NOMOVE | SWP_NOSIZE
    rect = HostSim.window_rect(a)
    assert_equal true, W.set_pos(a, HWND_TOPMOST, 0, 0, 0, 0, keep)
    assert topmost?(a)
    assert_equal rect, HostSim.window_rect(a)
    HostSim.bring_to_top(b)
    assert HostSim.above?(a, b), "a topmost window stays above one brought to the top"
    assert_equal true, W.set_pos(a, HWND_NOTOPMOST, 0, 0, 0, 0, keep)
    refute topmost?(a)
    HostSim.bring_to_top(b)
    assert HostSim.above?(b, a)
  end

  def test_set_pos_moves_and_sizes_and_passes_insert_after_unchecked
    h = window
    assert_equal true, W.set_pos(h, HWND_TOP, 50, 60, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE)
    assert_equal [50, 60, 250, 160], HostSim.window_rect(h)
    # No window test for insert_after: the window system answers for it.
    assert_equal false, W.set_pos(h, NOT_A_WINDOW, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)
  end

  def test_get_size_and_get_origin_read_the_whole_window_rectangle
    popup = window(rect: [100, 120, 300, 200])
    assert_equal [300, 200], W.get_size(popup)
    assert_equal [100, 120], W.get_origin(popup)
    framed = window(style: WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect: [30, 40, 320, 240])
    assert_equal size_of(framed), W.get_size(framed)
    assert_equal origin_of(framed), W.get_origin(framed)
    inner = child(popup, rect: [10, 20, 50, 40])
    assert_equal [110, 140], W.get_origin(inner) # screen coordinates
    assert_equal [50, 40], W.get_size(inner)
  end

  def test_set_size_and_set_origin_show_the_window_and_recompute_its_frame
    h = window(style: WS_POPUP, rect: [100, 120, 300, 200]) # hidden
    assert_equal true, W.set_size(h, 320, 240)
    assert_equal [320, 240], size_of(h)
    assert_equal [100, 120], origin_of(h)
    assert HostSim.visible?(h)
    HostSim.show_window(h, 0)
    HostSim.clear_messages(h)
    assert_equal true, W.set_origin(h, 70, 80, false)
    assert_equal [70, 80], origin_of(h)
    assert_equal [320, 240], size_of(h)
    assert HostSim.visible?(h)
    assert_includes HostSim.messages(h).map { |m, w, _| [m, w] }, [WM_NCCALCSIZE, 1]
  end

  def test_set_size_and_set_origin_activate_unless_told_not_to
    cases = [[[], true], [[true], true], [[1], true], [[nil], false], [[false], false]]
    %i[set_size set_origin].each do |function|
      cases.each do |extra, activates|
        a = window
        b = window
        HostSim.bring_to_top(a)
        assert_equal a, HostSim.active_window
        assert HostSim.above?(a, b)
        assert_equal true, W.public_send(function, b, 200, 150, *extra)
        label = "#{function}(b, 200, 150#{extra.map { |e| ", #{e.inspect}" }.join})"
        assert_equal activates ? b : a, HostSim.active_window, label
        assert_equal activates, HostSim.above?(b, a), label
      end
    end
  end

  # --- layered windows -------------------------------------------------------------------

  def test_set_layered_attributes_takes_a_colour_key_and_an_alpha_byte
    h = window(ex_style: WS_EX_LAYERED)
    cases = [
      # colour, alpha, flags => colour key, alpha, flags as the window system keeps them
      [[255, 0, 255], 128, 3, 0xFF00FF, 128, 3],
      [0xFF00FF, 128, 3, 0xFF00FF, 128, 3],
      [[0x10, 0x20, 0x30], 300, 2, 0x302010, 44, 2],
      [[0x110, -1, "A"], -1, 3, 0x41FF10, 255, 3],
      [[1, 2, 3], 255, 1, 0x030201, 255, 1],
      [0x00123456, "\x80", 3, 0x123456, 128, 3],
    ]
    cases.each do |color, alpha, flags, *kept|
      assert_equal true, W.set_layered_attributes(h, color, alpha, flags), color.inspect
      assert_equal kept, HostSim.layered_attributes(h), color.inspect
    end
  end

  def test_set_layered_attributes_is_false_for_a_window_that_is_not_layered
    h = window
    assert_equal false, W.set_layered_attributes(h, [255, 0, 255], 128, 3)
    assert_nil HostSim.layered_attributes(h)
  end

  def test_set_layered_attributes_takes_no_host_colour
    h = window(ex_style: WS_EX_LAYERED)
    assert_raises(TypeError) { W.set_layered_attributes(h, Sketchup::Color.new(255, 0, 0), 255, 3) }
  end

  # --- class background --------------------------------------------------------------------

  def background_of(h)
    HostSim.brush_color(HostSim.class_brush(h))
  end

  # A Color whose channels carry bits above the low eight.
  class WideChannelColor < Sketchup::Color
    def red
      0x1FF
    end
  end

  def test_set_background_color_takes_every_form_of_the_host_colour
    forms = [
      ["red"],
      [Sketchup::Color.new(255, 0, 0)],
      [[255, 0, 0]],
      [RED], # the host reads an Integer as 0xBBGGRR
      ["red", :ignored],
      [WideChannelColor.new(0, 0, 0)],
    ]
    forms.each_with_index do |form, i|
      h = window(class_name: "ZvBackground#{i}")
      assert_nil W.set_background_color(h, *form)
      assert_equal RED, background_of(h), form.inspect
    end
  end

  def test_set_background_color_fills_the_client_area
    h = window(class_name: "ZvBackgroundFill")
    skip "this display keeps no pixels" unless HostSim.client_pixel(h, 1, 1)
    assert_equal HostSim::TEST_WINDOW_BACKGROUND, HostSim.client_pixel(h, 1, 1)
    W.set_background_color(h, [0, 0, 255])
    assert_equal 0xFF0000, HostSim.client_pixel(h, 1, 1)
    assert_equal 0xFF0000, HostSim.client_pixel(h, 299, 199)
  end

  def test_set_background_color_changes_the_whole_class
    a = window(class_name: "ZvBackgroundShared")
    b = window(class_name: "ZvBackgroundShared")
    other = window(class_name: "ZvBackgroundOther")
    W.set_background_color(a, "lime")
    assert_equal 0x00FF00, background_of(b)
    assert_equal HostSim::TEST_WINDOW_BACKGROUND, background_of(other)
  end

  def test_set_background_color_deletes_only_brushes_of_its_own
    h = window(class_name: "ZvBackgroundBrushes")
    hosts_brush = HostSim.class_brush(h)
    W.set_background_color(h, "red")
    assert_equal HostSim::TEST_WINDOW_BACKGROUND, HostSim.brush_color(hosts_brush), "the host's brush is kept"
    own_brush = HostSim.class_brush(h)
    W.set_background_color(h, "blue")
    assert_nil HostSim.brush_color(own_brush), "the replaced brush of its own is deleted"
    assert_equal 0xFF0000, background_of(h)
  end

  def test_set_background_color_raises_the_hosts_error_and_changes_nothing
    h = window(class_name: "ZvBackgroundBad")
    brush = HostSim.class_brush(h)
    assert_raises(ArgumentError) { W.set_background_color(h, "no such colour") }
    assert_raises(TypeError) { W.set_background_color(h, :red) }
    assert_equal brush, HostSim.class_brush(h)
  end
end
