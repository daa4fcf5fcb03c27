# The host's loose windows, made on demand after HostSim.start: dialogs of the host
# process, floating toolbars in their mini frames, trays floating in a mini frame or
# docked in the main frame, and tray sliders. Host dialogs titled with one of the
# host's dialog captions (in its language) are switched as a group by the main frame's
# toggle command before host generation 16.
#
#   mini frame ("Afx:MiniFrame:...")        a floating toolbar or a floating tray
#     control bar ("Afx:ControlBar:...")    the tray
#       "Afx:TabWnd:..." or a "#32770" box  its content
#   main frame
#     control bar                           a docked tray, with its content
#     "Afx:Slider:..."                      a tray slider
#
# Every window made here is destroyed by destroy_loose_windows.
require "host_kit/host"
require "host_kit/win32_constants"

module HostSim
  module LooseWindows
    include Win32
    MINI_FRAME_CLASS = "Afx:MiniFrame:0000000140000000:8:0000000000010003:0000000000000000".freeze
    # Before 13 a floating toolbar's frame has a plain MFC class with CS_DBLCLKS (8).
    OLD_TOOLBAR_FRAME_CLASS = "Afx:0000000140000000:8:0000000000010003:0000000000000000:0000000000000000".freeze
    CONTROL_BAR_CLASS = "Afx:ControlBar:0000000140000000:8:0000000000010003:0000000000000000".freeze
    TAB_WINDOW_CLASS = "Afx:TabWnd:0000000140000000:8:0000000000010003:0000000000000000".freeze
    SLIDER_CLASS = "Afx:Slider:0000000140000000:8:0000000000010003:0000000000000000".freeze
    DIALOG_CLASS = "#32770".freeze

    FRAME_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU
    TRAY_THICKNESS = 240
    SLIDER_THICKNESS = 4

    # The host's own dialog captions in its language: the translation of each English
    # caption in the string table, or the English caption where the table has none.
    def host_dialog_captions
      strings = @config[:strings]
      Locales::DIALOG_CAPTIONS.map { |caption| (strings.is_a?(Hash) && strings[caption]) || caption }
    end

    # A top-level dialog of the host process, owned by the main frame: a dialog box for
    # "#32770", else a window of the class (such as "QWidget"). Before generation 16 a
    # dialog titled with a host dialog caption joins the group the toggle switches.
    def create_dialog(caption, class_name: DIALOG_CLASS, visible: true, owner: @main_window)
      dialog =
        if class_name == DIALOG_CLASS
          create_dialog_box(caption, owner, FRAME_STYLE)
        else
          create_top_level(class_name, caption, FRAME_STYLE | WS_THICKFRAME, 0, owner)
        end
      join_host_dialogs(dialog) if @generation < 16 && host_dialog_captions.include?(caption)
      keep_loose(dialog, visible)
    end

    # A floating toolbar: a mini frame (the generation's class unless given) holding a
    # toolbar, or `child` (a class name, or nil for an empty frame), with the toolbar's
    # name as its caption.
    def create_floating_toolbar(frame_class: nil, child: Generations::TOOLBAR_CLASS, visible: true, caption: "")
      frame_class ||= @generation < 13 ? OLD_TOOLBAR_FRAME_CLASS : MINI_FRAME_CLASS
      frame = create_mini_frame(frame_class, caption)
      create_child(frame, child, :fill, 0, true) if child
      keep_loose(frame, visible)
    end

    # A floating tray: {frame:, tray:, content:}. content: :tabs, :dialog, or the class
    # of another window (which makes the control bar no tray).
    def create_floating_tray(content: :tabs, visible: true)
      frame = create_mini_frame(MINI_FRAME_CLASS)
      tray = create_child(frame, CONTROL_BAR_CLASS, :fill, 0, true)
      inner = create_tray_content(tray, content)
      { frame: keep_loose(frame, visible), tray: tray, content: inner }
    end

    # A tray docked along an edge of the main frame: {tray:, content:}. With `parent`
    # (a window inside the main frame) a control bar like it deeper down, which is no
    # docked tray.
    def create_docked_tray(dock: :right, content: :tabs, visible: true, parent: @main_window)
      tray = create_child(parent, CONTROL_BAR_CLASS, dock, TRAY_THICKNESS, visible)
      { tray: remember(tray), content: create_tray_content(tray, content) }
    end

    # The splitter between a docked tray and the view.
    def create_tray_slider(dock: :right, visible: true)
      remember(create_child(@main_window, SLIDER_CLASS, dock, SLIDER_THICKNESS, visible))
    end

    # What the user does with the menu item "Hide Dialogs" (or "Show Dialogs").
    def toggle_host_dialogs
      send_message(@main_window, WM_COMMAND, TOGGLE_DIALOGS_COMMAND, 0)
    end

    # How many toggle commands the main frame received since its messages were cleared.
    def toggles
      commands.count(TOGGLE_DIALOGS_COMMAND)
    end

    # Destroys what was made here and lays the main frame out again; the toggle is left
    # showing (as a new host starts).
    def destroy_loose_windows
      (@loose_windows || []).reverse_each { |w| destroy_window(w) if window?(w) }
      @loose_windows = []
      return unless @main_window
      toggle_host_dialogs if host_dialogs_hidden?
      lay_out(@main_window)
    end

    private

    def create_mini_frame(class_name, caption = "")
      create_top_level(class_name, caption, FRAME_STYLE, WS_EX_TOOLWINDOW, @main_window)
    end

    def create_tray_content(tray, content)
      case content
      when :tabs then create_child(tray, TAB_WINDOW_CLASS, :fill, 0, true)
      when :dialog
        box = create_dialog_box("", tray, WS_CHILD)
        show_window(box, SW_SHOWNA)
        box
      when String then create_child(tray, content, :fill, 0, true)
      else raise ArgumentError, "tray content #{content.inspect}"
      end
    end

    def keep_loose(window, visible)
      show_window(window, SW_SHOWNA) if visible
      remember(window)
    end

    def remember(window)
      (@loose_windows ||= []) << window
      window
    end
  end

  extend LooseWindows
end
