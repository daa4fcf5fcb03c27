require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"

# The simulator's windows of every host generation, read back through Win32. No library
# is loaded here, so one process builds every host in turn.
class GenerationsTest < Minitest::Test
  include Win32
  H = HostSim
  G = HostSim::Generations
  OLD_STATUS_BAR = "msctls_statusbar32".freeze

  # options => [view class, container class prefix, generation]
  HOSTS = [
    [{ version: "6.4.112" }, "AfxFrameOrView70u", "AfxControlBar70u", 6],
    [{ version: "7.1.6859", status_bar_first: false }, "AfxFrameOrView80u", "AfxControlBar80u", 7],
    [{ version: "8.0.5", containers: [0, 0, 0, 0] }, "AfxFrameOrView80u", "AfxControlBar80u", 8],
    [{ version: "9.0.1", containers: [1] }, "AfxFrameOrView100u", "AfxControlBar80u", 9],
    [{ version: "12.0.1", containers: [1, 1, 1, 1, 1], pages: %w[Front Top] }, "AfxFrameOrView100u",
     "AfxControlBar80u", 12],
    [{ version: "13.0.1", scenes_tabs: false }, "AfxFrameOrView100u", "Afx:DockPane", 13],
    [{ version: "15.3.331", pages: ["Szene 1"], containers: [{ toolbars: [false, true] }, 2, 0, { toolbars: 1, visible: false }] },
     "AfxFrameOrView100u", "Afx:DockPane", 15],
    [{ version: "16.1.2", containers: Array.new(10) { |i| i % 3 } }, "AfxFrameOrView100u", "Afx:DockPane", 16],
    [{ version: "17.3.116", pages: %w[A B C], palette: false }, "AfxFrameOrView140u", "Afx:DockPane", 17],
    [{ version: "24.0.484", scenes_bar_visible: true, status_bar_visible: false }, "AfxFrameOrView140u",
     "Afx:DockPane", 24],
    [{ version: "beta 18" }, "AfxFrameOrView80u", "AfxControlBar80u", 0],
    [{ version: "17.3.116", generation: 8 }, "AfxFrameOrView80u", "AfxControlBar80u", 8],
  ].freeze

  def teardown
    H.stop
  end

  def test_each_generation_reads_back_as_configured
    HOSTS.each do |options, view_class, container_class, generation|
      H.start(**options)
      label = options.inspect
      roles = H.windows
      assert_equal generation, H.generation, label
      assert_top_level_order(roles, options.fetch(:palette, true), label)
      assert_child_order(roles, view_class, container_class, options, label)
      assert_containers(roles, options, label)
      assert_bars(roles, options, label)
    end
  end

  # The rules by which the library finds the host's windows, run over what Win32 gives,
  # meet the windows in the roles the simulator reports.
  def test_discovery_rules_find_each_role
    HOSTS.each do |options, *|
      H.start(**options)
      roles = H.windows
      found = discover(H.generation)
      label = options.inspect
      assert_equal roles[:main_window], found[:main_window], label
      assert_equal roles[:view], found[:viewport], label
      assert_equal roles[:containers].first(4), found[:toolbar_containers], label
      assert_equal roles[:containers][4, 4] || [], found[:extra_dock_panes], label if G.dock_panes?(H.generation)
      assert_equal [roles[:status_bar], roles[:scenes_bar], roles[:scenes_tabs]],
                   found.values_at(:status_bar, :scenes_bar, :scenes_tabs), label
    end
  end

  def test_a_host_without_main_window_creates_nothing
    before = H.enum_top_level
    H.start(version: "8.0.5", main_window: false)
    assert_nil H.main_window
    assert_equal({}, H.windows)
    assert_nil H.view
    assert_equal before, H.enum_top_level
  end

  def test_a_new_view_is_announced_to_the_frame
    H.start(version: "17.3.116")
    frame, old_view = H.main_window, H.view
    H.clear_messages(frame)
    view = H.create_view
    refute_equal old_view, view
    assert_equal "AfxFrameOrView140u", H.class_name(view)
    assert_equal frame, H.parent(view)
    assert_equal 0, H.window_style(view, GWL_EXSTYLE) & 0x4 # WS_EX_NOPARENTNOTIFY
    notices = H.messages(frame).select { |m, _, _| m == 0x0210 }
    assert_equal [[0x0210, 1, view]], notices.map { |m, w, l| [m, w & 0xFFFF, l] }
    assert_equal [old_view, view], H.windows[:views]
    assert_equal view, H.windows[:view]
    assert_equal "AfxFrameOrView100u", H.class_name(H.create_view("AfxFrameOrView100u"))
    # The newest view fills the client area left by the bars.
    H.destroy_window(old_view)
    H.send_message(frame, 0x0005, 0, 0)
    left, top, right, bottom = H.window_rect(H.view)
    assert_operator right - left, :>, 500
    assert_operator bottom - top, :>, 300
  end

  def test_common_controls_record_and_answer
    H.start(version: "12.0.1", pages: %w[One Two])
    roles = H.windows
    tabs, status = roles[:scenes_tabs], roles[:status_bar]
    assert_equal %w[One Two], H.tab_texts(tabs)
    [tabs, status, roles[:scenes_bar]].each { |w| assert H.recorded?(w) }
    H.clear_messages(tabs)
    assert_equal 2, H.send_message(tabs, 0x1304, 0, 0) # TCM_GETITEMCOUNT
    rect = [0, 0, 0, 0].pack("l4")
    assert_equal 1, H.send_message(tabs, 0x130A, 1, rect) # TCM_GETITEMRECT, written back
    left, top, right, bottom = rect.unpack("l4")
    assert_operator right, :>, left
    assert_operator bottom, :>, top
    assert_equal [0x1304, 0x130A], H.messages(tabs).map(&:first)
    assert_equal 2, H.insert_tab(tabs, 2, "Three")
    assert_equal %w[One Two Three], H.tab_texts(tabs)
    H.clear_messages(status)
    assert_equal 1, H.send_message(status, 0x0406, 0, 0) # SB_GETPARTS: one part
    assert_equal [[0x0406, 0, 0]], H.messages(status)
  end

  def test_menu_style_and_posted_messages_reach_the_frame
    H.start(version: "17.3.116")
    frame = H.main_window
    menu = H.get_menu(frame)
    refute_nil menu
    H.clear_messages(frame)
    assert H.set_menu(frame, nil)
    assert_nil H.get_menu(frame)
    assert_includes H.messages(frame).map(&:first), 0x0047 # WM_WINDOWPOSCHANGED
    assert H.set_menu(frame, menu)
    assert_equal menu, H.get_menu(frame)

    style = H.window_style(frame, GWL_STYLE)
    H.clear_messages(frame)
    assert_equal style, H.set_window_style(frame, GWL_STYLE, style & ~0x00800000)
    changed = H.messages(frame).select { |m, _, _| m == 0x007D }
    assert_equal [2**64 - 16], changed.map { |_, w, _| w }
    H.set_window_style(frame, GWL_STYLE, style)

    assert H.post_message(frame, HostSim::WM_COMMAND, 21926, 0)
    assert_empty H.commands
    H.pump(30)
    assert_equal [21926], H.commands
  end

  def test_toolbars_fill_and_empty_their_container
    H.start(version: "16.1.2", containers: [0, 0, 0, 0])
    frame = H.main_window
    container = H.windows[:containers][2] # left
    assert_equal 0, width(container)
    H.clear_messages(container)
    toolbar = H.add_toolbar(container)
    assert_equal [container, frame], [H.parent(toolbar), H.parent(H.parent(toolbar))]
    assert_equal H::Builders::TOOLBAR_THICKNESS, width(container)
    sizes = H.messages(container).select { |m, _, _| m == 0x0005 }.map { |_, _, l| [l & 0xFFFF, l >> 16] }
    assert(sizes.any? { |w, h| w > 0 && h > 0 }, sizes.inspect)
    second = H.add_toolbar(container, false)
    assert_equal 0, H.window_style(second, GWL_STYLE) & WS_VISIBLE
    H.set_window_style(toolbar, GWL_STYLE, H.window_style(toolbar, GWL_STYLE) & ~WS_VISIBLE)
    assert_equal 0, H.refit_container(container)
    assert_equal 0, width(container)
    assert_equal [[toolbar, second]], H.windows[:toolbars].values_at(2)
  end

  private

  def width(window)
    left, _, right, = H.window_rect(window)
    right - left
  end

  def style(window)
    H.window_style(window, GWL_STYLE)
  end

  def assert_top_level_order(roles, palette, label)
    frame = roles[:main_window]
    order = H.enum_top_level
    if palette
      pal = roles[:palette]
      assert_equal [pal, frame], order.first(2), "#{label}: the palette comes first"
      assert_equal frame, H.owner(pal), label
      assert_nil H.parent(pal), label
      assert_equal WS_EX_TOPMOST, H.window_style(pal, GWL_EXSTYLE) & WS_EX_TOPMOST, label
      assert H.visible?(pal), label
    else
      assert_equal frame, order.first, label
      refute roles.key?(:palette), label
    end
    class_name = H.class_name(frame)
    assert class_name.start_with?("Afx:") && class_name.include?(":b:"), label
    assert H.visible?(frame), label
  end

  def assert_child_order(roles, view_class, container_class, options, label)
    frame = roles[:main_window]
    classes = H.direct_children(frame).map { |w| H.class_name(w) }
    count = options.fetch(:containers, H::DEFAULTS[:containers]).size
    containers = Array.new(count, container_class)
    expected =
      if container_class == "Afx:DockPane"
        [view_class, "Afx:RibbonStatusBar", *containers, OLD_STATUS_BAR]
      else
        [view_class, OLD_STATUS_BAR, OLD_STATUS_BAR, *containers]
      end
    assert_equal expected, classes.map { |c| c.start_with?("Afx:") ? c[/\AAfx:[A-Za-z]+/] : c }, label
    assert_equal H.direct_children(frame), H.children(frame).select { |w| H.parent(w) == frame }, label
    assert_equal frame, H.parent(roles[:view]), label
    assert_equal WS_EX_CLIENTEDGE, H.window_style(roles[:view], GWL_EXSTYLE) & WS_EX_CLIENTEDGE, label
    assert_equal [roles[:view]], roles[:views], label
  end

  def assert_containers(roles, options, label)
    frame = roles[:main_window]
    shapes = options.fetch(:containers, H::DEFAULTS[:containers])
    assert_equal H.direct_children(frame).select { |w| H.class_name(w).start_with?(H.window_classes[:container]) },
                 roles[:containers], label
    roles[:containers].zip(shapes, roles[:toolbars]).each_with_index do |(container, shape, toolbars), slot|
      shape = { toolbars: shape } if shape.is_a?(Integer)
      shown = shape[:toolbars].is_a?(Integer) ? Array.new(shape[:toolbars], true) : shape[:toolbars]
      assert_equal shape.fetch(:visible, true), style(container) & WS_VISIBLE != 0, "#{label} #{slot}"
      assert_equal toolbars, H.direct_children(container), "#{label} #{slot}"
      assert_equal shown, toolbars.map { |t| style(t) & WS_VISIBLE != 0 }, "#{label} #{slot}"
      toolbars.each { |t| assert_equal frame, H.parent(H.parent(t)), label }
      left, top, right, bottom = H.window_rect(container)
      thickness = slot % 4 < 2 ? bottom - top : right - left
      assert_equal shown.any? ? H::Builders::TOOLBAR_THICKNESS : 0, thickness, "#{label} #{slot}"
    end
  end

  def assert_bars(roles, options, label)
    frame = roles[:main_window]
    status, scenes, tabs = roles.values_at(:status_bar, :scenes_bar, :scenes_tabs)
    pages = options.fetch(:pages, [])
    assert_equal [frame, frame], [H.parent(status), H.parent(scenes)], label
    assert_equal OLD_STATUS_BAR, H.class_name(scenes), label
    assert_equal options.fetch(:status_bar_visible, true), H.visible?(status), label
    assert_equal options.fetch(:scenes_bar_visible, !pages.empty?), H.visible?(scenes), label
    if G.dock_panes?(H.generation)
      assert H.class_name(status).start_with?("Afx:RibbonStatusBar"), label
    else
      assert_equal OLD_STATUS_BAR, H.class_name(status), label
      bars = H.direct_children(frame).select { |w| H.class_name(w) == OLD_STATUS_BAR }
      expected = options.fetch(:status_bar_first, true) ? [status, scenes] : [scenes, status]
      assert_equal expected, bars, label
    end
    if options.fetch(:scenes_tabs, true)
      assert_equal scenes, H.parent(tabs), label
      assert_equal "SysTabControl32", H.class_name(tabs), label
      assert_equal pages, H.tab_texts(tabs), label
      assert_equal pages.size, H.send_message(tabs, 0x1304, 0, 0), label
    else
      assert_nil tabs, label
      refute(H.direct_children(scenes).any? { |w| H.class_name(w) == "SysTabControl32" }, label)
    end
    assert H.direct_children(status).none? { |w| H.class_name(w) == "SysTabControl32" }, label
  end

  # The host window discovery, from Win32 reads only: main frame by process, owner and
  # class; viewport by class among the frame's children; bars among its direct children
  # by the rules of the generation.
  def discover(generation)
    found = { toolbar_containers: [], extra_dock_panes: [] }
    H.enum_top_level.each do |w|
      c = H.owner(w) || w
      name = H.class_name(c)[0, 63]
      if name.start_with?("Afx:") && name.include?(":b:")
        found[:main_window] = c
        break
      end
    end
    frame = found[:main_window]
    found[:viewport] = H.direct_children(frame).find { |w| H.class_name(w) == G.view_class(generation) }
    count = 0
    H.children(frame).each do |h|
      next unless H.parent(h) == frame
      name = H.class_name(h)[0, 59]
      tabs = H.direct_children(h).find { |w| H.class_name(w) == "SysTabControl32" }
      if generation >= 13
        if name.start_with?("Afx:DockPane")
          found[:toolbar_containers] << h if count < 4
          found[:extra_dock_panes] << h if count >= 4 && count < 8
          count += 1
        elsif name.start_with?("Afx:RibbonStatusBar")
          found[:status_bar] = h
        elsif name.start_with?(OLD_STATUS_BAR)
          found[:scenes_bar], found[:scenes_tabs] = h, tabs
        end
      elsif count < 4 && (name.start_with?("AfxControlBar70u") || name.start_with?("AfxControlBar80u"))
        found[:toolbar_containers] << h
        count += 1
      elsif name.start_with?(OLD_STATUS_BAR)
        if tabs then found[:scenes_bar], found[:scenes_tabs] = h, tabs
        else found[:status_bar] = h
        end
      end
    end
    found
  end
end
