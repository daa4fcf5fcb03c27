require "host_kit/win32_constants"
require "observers"

# Every event of the observers of add_observer, each raised the way the host raises it:
# a message to one of the host's windows, whose own procedure must then have it. The
# toolbar container events come from the library's timers, so their triggers pump the
# message loop. A test file starts the host with EventTriggers::HOST, requires the
# library and includes this.
module EventTriggers
  include Win32
  PAGES = %w[Front Top Side].freeze
  HOST = { version: "17.3.116", pages: PAGES, containers: [1, 1, 1, 1] }.freeze
  PUMP = 60 # milliseconds: long enough for the library's 10 ms timers to fire

  # One way to raise an event: `action` (run in the test) sends the host's window
  # `window` (a role of HostSim.windows, or :container and :toolbar for the first
  # container and its toolbar) the message `message`, which must reach its procedure.
  Trigger = Struct.new(:event, :window, :message, :action)

  TRIGGERS = [
    Trigger.new(:swo_on_switch_full_screen, :main_window, Win32::WM_STYLECHANGED, lambda {
      style = HostSim.window_style(host_window(:main_window), Win32::GWL_STYLE) | Win32::WS_CAPTION
      HostSim.send_style_changed(host_window(:main_window), Win32::GWL_STYLE, style & 0xFFFF_FFFF,
                                 style & ~Win32::WS_CAPTION & 0xFFFF_FFFF)
    }),
    Trigger.new(:swo_on_menu_bar_changed, :main_window, Win32::WM_WINDOWPOSCHANGED, lambda {
      HostSim.set_menu(host_window(:main_window), nil)
    }),
    Trigger.new(:swo_on_enter_size_move, :main_window, Win32::WM_ENTERSIZEMOVE, lambda {
      HostSim.send_message(host_window(:main_window), Win32::WM_ENTERSIZEMOVE, 0, 0)
    }),
    Trigger.new(:swo_on_size_move, :main_window, Win32::WM_SIZING, lambda {
      HostSim.send_rect_message(host_window(:main_window), Win32::WM_SIZING, 8, [10, 20, 610, 420])
    }),
    Trigger.new(:swo_on_exit_size_move, :main_window, Win32::WM_EXITSIZEMOVE, lambda {
      HostSim.send_message(host_window(:main_window), Win32::WM_EXITSIZEMOVE, 0, 0)
    }),
    Trigger.new(:swo_on_viewport_size, :view, Win32::WM_SIZE, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_SIZE, 0, HostSim::Input.point(320, 240))
    }),
    Trigger.new(:swo_on_viewport_border_changed, :view, Win32::WM_STYLECHANGED, lambda {
      HostSim.send_style_changed(host_window(:view), Win32::GWL_EXSTYLE, Win32::WS_EX_CLIENTEDGE, 0)
    }),
    Trigger.new(:swp_on_key_down, :view, Win32::WM_KEYDOWN, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam)
    }),
    Trigger.new(:swp_on_key_extended, :view, Win32::WM_KEYDOWN, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_KEYDOWN, 0x41, HostSim::Input.key_lparam(repeat: true))
    }),
    Trigger.new(:swp_on_key_up, :view, Win32::WM_KEYUP, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_KEYUP, 0x41, HostSim::Input.key_lparam(up: true))
    }),
    Trigger.new(:swp_on_mouse_enter, :view, Win32::WM_MOUSEMOVE, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_MOUSELEAVE, 0, 0)
      HostSim.send_message(host_window(:view), Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(5, 6))
    }),
    Trigger.new(:swp_on_mouse_move, :view, Win32::WM_MOUSEMOVE, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_MOUSELEAVE, 0, 0)
      2.times { HostSim.send_message(host_window(:view), Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(7, 8)) }
    }),
    Trigger.new(:swp_on_mouse_leave, :view, Win32::WM_MOUSELEAVE, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_MOUSELEAVE, 0, 0)
    }),
    Trigger.new(:swp_on_lbutton_down, :view, Win32::WM_LBUTTONDOWN, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(9, 10))
    }),
    Trigger.new(:swp_on_lbutton_up, :view, Win32::WM_LBUTTONUP, lambda {
      HostSim.send_message(host_window(:view), Win32::WM_LBUTTONUP, 0, HostSim::Input.point(9, 10))
    }),
    Trigger.new(:swp_on_page_selected, :scenes_tabs, Win32::WM_LBUTTONDOWN, lambda {
      left, top, right, bottom = HostSim.tab_rect(host_window(:scenes_tabs), 1)
      HostSim.send_message(host_window(:scenes_tabs), Win32::WM_LBUTTONDOWN, 1,
                           HostSim::Input.point((left + right) / 2, (top + bottom) / 2))
    }),
    Trigger.new(:swo_on_page_selected, :scenes_tabs, TCM_SETCURSEL, lambda {
      HostSim.send_message(host_window(:scenes_tabs), TCM_SETCURSEL, 2, 0)
    }),
    Trigger.new(:swo_on_scenes_bar_filled, :scenes_tabs, TCM_INSERTITEMW, lambda {
      HostSim.send_message(host_window(:scenes_tabs), TCM_DELETEALLITEMS, 0, 0)
      HostSim.insert_tab(host_window(:scenes_tabs), 0, "Only")
    }),
    Trigger.new(:swo_on_scenes_bar_emptied, :scenes_tabs, TCM_DELETEALLITEMS, lambda {
      HostSim.send_message(host_window(:scenes_tabs), TCM_DELETEALLITEMS, 0, 0)
    }),
    Trigger.new(:swo_on_scenes_bar_visibility_changed, :scenes_bar, Win32::WM_WINDOWPOSCHANGED, lambda {
      HostSim.send_window_pos_changed(host_window(:scenes_bar), SWP_HIDEWINDOW)
    }),
    Trigger.new(:swo_on_status_bar_visibility_changed, :status_bar, Win32::WM_WINDOWPOSCHANGED, lambda {
      HostSim.send_window_pos_changed(host_window(:status_bar), SWP_SHOWWINDOW)
    }),
    Trigger.new(:swo_on_toolbar_container_visibility_changed, :container, Win32::WM_WINDOWPOSCHANGED, lambda {
      HostSim.show_window(host_window(:container), SW_HIDE)
      HostSim.pump(PUMP)
    }),
    Trigger.new(:swo_on_toolbar_container_emptied, :container, Win32::WM_SIZE, lambda {
      HostSim.show_window(host_window(:toolbar), SW_HIDE)
      HostSim.refit_container(host_window(:container))
      HostSim.pump(PUMP)
    }),
    Trigger.new(:swo_on_toolbar_container_filled, :container, Win32::WM_SIZE, lambda {
      HostSim.show_window(host_window(:toolbar), SW_HIDE)
      HostSim.refit_container(host_window(:container))
      HostSim.pump(PUMP)
      HostSim.show_window(host_window(:toolbar), SW_SHOWNOACTIVATE)
      HostSim.refit_container(host_window(:container))
      HostSim.pump(PUMP)
    }),
  ].freeze

  # The events of `methods` (names) that no trigger raises: each event the observers of
  # add_observer hear needs one, or the suites that walk TRIGGERS pass it over.
  def self.untriggered(methods)
    methods.map(&:to_s) - TRIGGERS.map { |trigger| trigger.event.to_s }
  end

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  def host_window(role)
    windows = HostSim.windows
    case role
    when :container then windows[:containers].first
    when :toolbar then windows[:toolbars].first.first
    else windows.fetch(role)
    end
  end

  # The host's windows the library hooks, by role (the containers as :container1 to
  # :container4), as HostSim has them now.
  def self.hooked_windows
    windows = HostSim.windows
    roles = windows.select { |role, _| %i[main_window view scenes_tabs scenes_bar status_bar].include?(role) }
    windows[:containers].first(4).each_with_index { |c, i| roles[:"container#{i + 1}"] = c }
    roles
  end

  # The host of HOST with the library loaded: the hooked windows by role, and the
  # library's procedure on each. With `subclassed_under`, someone else's procedure is put
  # on every one of them before the library loads, so that it sits under the hooks and
  # records what they pass on.
  def self.start_hooked_host(subclassed_under: false)
    HostSim.start(**HOST)
    hooked = hooked_windows.freeze
    hooked.each_value { |window| HostSim.subclass_window(window) } if subclassed_under
    require "zyl_vistrel"
    [hooked, hooked.map { |role, window| [role, HostSim.window_procedure(window)] }.to_h.freeze]
  end

  # Runs the trigger; whether its message reached the window's own procedure.
  def pull(trigger)
    window = host_window(trigger.window)
    HostSim.clear_messages(window)
    instance_exec(&trigger.action)
    HostSim.messages(window).map(&:first).include?(trigger.message)
  end

  # The host's windows as it started (those still there): menu, caption, border, bars,
  # tabs and containers with their toolbars, the library's timers run out. Through the
  # window system only, so that a broken library command cannot spoil the next case.
  def restore_host
    main = host_window(:main_window)
    return unless HostSim.window?(main)
    HostSim.set_menu(main, HostSim.menu_bar) unless HostSim.get_menu(main) == HostSim.menu_bar
    style = HostSim.window_style(main, Win32::GWL_STYLE)
    caption = Win32::WS_CAPTION
    HostSim.set_window_style(main, Win32::GWL_STYLE, style | caption) if style & caption != caption
    view = host_window(:view)
    HostSim.set_window_style(view, Win32::GWL_EXSTYLE, Win32::WS_EX_CLIENTEDGE) if HostSim.window?(view)
    status = host_window(:status_bar)
    if HostSim.window?(status)
      HostSim.set_window_style(status, Win32::GWL_STYLE, HostSim.window_style(status, Win32::GWL_STYLE) | WS_VISIBLE)
    end
    tabs = host_window(:scenes_tabs)
    if HostSim.window?(tabs)
      HostSim.send_message(tabs, TCM_DELETEALLITEMS, 0, 0)
      PAGES.each_with_index { |name, i| HostSim.insert_tab(tabs, i, name) }
      HostSim.send_message(tabs, TCM_SETCURSEL, 0, 0)
      HostSim.show_window(host_window(:scenes_bar), SW_SHOWNOACTIVATE)
    end
    # A container shown again, or one whose toolbar is, starts the library's timers.
    windows = HostSim.windows
    kept = windows[:containers].each_index.select { |i| HostSim.window?(windows[:containers][i]) }
    containers = windows[:containers].values_at(*kept)
    hidden = (containers + windows[:toolbars].values_at(*kept).flatten).reject { |w| shown?(w) }
    hidden.each { |w| HostSim.show_window(w, SW_SHOWNOACTIVATE) }
    containers.each { |container| HostSim.refit_container(container) }
    HostSim.lay_out(main)
    HostSim.pump(hidden.empty? ? 0 : PUMP)
  end

  def shown?(window)
    HostSim.window_style(window, Win32::GWL_STYLE) & WS_VISIBLE != 0
  end
end
