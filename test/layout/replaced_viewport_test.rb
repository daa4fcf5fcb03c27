require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "cursor_lock"

# The host replaces its view without telling the main frame (the new view does not
# notify its parent): every query of the viewport finds the new one once the stored
# handle names no window.
HostSim.start(version: "17.3.116")
require "zyl_vistrel"

class ReplacedViewportTest < Minitest::Test
  include Win32
  include CursorLock

  S = Zyl::Vistrel::Sketchup

  # Destroys the viewport the library holds and makes a new, unannounced one at `place`.
  def replace_view(place)
    old = S.get_viewport
    assert HostSim.destroy_window(old)
    view = HostSim.create_child(HostSim.main_window, HostSim.window_classes[:view], :none, 10, true,
                                WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE)
    HostSim.move_window(view, *place)
    view
  end

  def client_area(window)
    left, top = HostSim.client_origin(window)
    _, _, width, height = HostSim.client_rect(window)
    [left, top, left + width, top + height]
  end

  # The cursor is the whole window system's, which other test processes move too: it is
  # put in place just before it is read.
  def cursor_in_viewport
    HostSim.set_cursor_pos(500, 400)
    Zyl::Vistrel::Cursor.get_pos(2)
  end

  def test_each_viewport_query_searches_again_for_a_view_that_is_gone
    queries = {
      get_viewport: ->(view) { view },
      get_viewport_rect: ->(view) { client_area(view) },
      get_viewport_origin: ->(view) { client_area(view)[0, 2] },
      get_viewport_size: ->(view) { HostSim.client_rect(view)[2, 2] },
      get_viewport_center: ->(view) { HostSim.client_rect(view)[2, 2].map { |n| n / 2 } },
      cursor_in_viewport: ->(view) { [500, 400].zip(client_area(view)).map { |c, o| c - o } },
    }
    queries.each_with_index do |(query, expected), i|
      view = replace_view([30 + 11 * i, 40 + 7 * i, 401 + 20 * i, 301 + 10 * i])
      result = query == :cursor_in_viewport ? cursor_in_viewport : S.public_send(query)
      assert_equal expected.call(view), result, query
      assert_equal view, S.get_viewport
    end
  end
end
