# The host's windows by host generation (the integer part of its version): which
# window classes it uses, and one small builder for each kind of window.
#
# Child order of the main frame (creation order, which is the Z order and the order
# EnumChildWindows gives):
#   below 13: view, the two status-bar-class windows (status bar and scenes bar, in
#             the order the :status_bar_first option says), the control bars
#   13 on:    view, ribbon status bar, the dock panes, the scenes bar
# The frame lays its docked children out in that order, the first taking the outermost
# place along its edge; the view fills what is left.
require "host_kit/win32_constants"

module HostSim
  module Generations
    # MFC's generated class names: "Afx:" instance, class style, cursor, brush, icon.
    MAIN_FRAME_CLASS = "Afx:0000000140000000:b:0000000000010003:0000000000000006:00000000001A0A47".freeze
    PALETTE_CLASS = "Afx:0000000140000000:0:0000000000010003:0000000000000010:0000000000000000".freeze
    TOOLBAR_CLASS = "Afx:ToolBar:0000000140000000:8:0000000000010003:0000000000000000".freeze
    TOOLBAR_CONTROL_CLASS = "Afx:ComboBox:0000000140000000:8:0000000000010003:0000000000000000".freeze
    DOCK_PANE_CLASS = "Afx:DockPane:0000000140000000:8:0000000000010003:0000000000000000".freeze
    RIBBON_STATUS_BAR_CLASS = "Afx:RibbonStatusBar:0000000140000000:8:0000000000010003:0000000000000000".freeze

    def self.view_class(generation)
      if generation == 6 then "AfxFrameOrView70u"
      elsif generation <= 8 then "AfxFrameOrView80u"
      elsif generation <= 16 then "AfxFrameOrView100u"
      else "AfxFrameOrView140u"
      end
    end

    def self.dock_panes?(generation)
      generation >= 13
    end

    def self.container_class(generation)
      return DOCK_PANE_CLASS if dock_panes?(generation)
      generation == 6 ? "AfxControlBar70u" : "AfxControlBar80u"
    end

    # How many containers (dock panes or control bars) a host of the generation can have.
    def self.max_containers(generation)
      dock_panes?(generation) ? 10 : 5
    end

    # The string table's shape by default. After 13 it is the host's own: a plain Hash,
    # whose Hash#key is Ruby's. Up to 13 the host's Ruby (2.0 and older) had Hash#index,
    # which the Rubies the kit runs on lack from 3.0 on: the table is a Hash with an
    # `index` of its own (and no `key`) there, the one way to give that host's answer.
    def self.lookup(generation)
      generation <= 13 ? :index : :plain
    end

    def self.classes(generation)
      {
        main_frame: MAIN_FRAME_CLASS, view: view_class(generation),
        container: container_class(generation), toolbar: TOOLBAR_CLASS,
        toolbar_control: TOOLBAR_CONTROL_CLASS,
        status_bar: dock_panes?(generation) ? RIBBON_STATUS_BAR_CLASS : "msctls_statusbar32",
        scenes_bar: "msctls_statusbar32", scenes_tabs: "SysTabControl32", palette: PALETTE_CLASS,
      }
    end
  end

  module Builders
    include Win32

    CONTAINER_DOCKS = %i[top bottom left right].freeze
    TOOLBAR_THICKNESS = 28
    TOOLBAR_LENGTH = 180
    TOOLBAR_GAP = 2
    CONTROL_LENGTH = 60
    CONTROL_DEPTH = 120
    STATUS_BAR_HEIGHT = 22
    SCENES_BAR_HEIGHT = 26
    PALETTE_CAPTION = "Tools".freeze

    private

    # Everything a host with a main window has, in child order.
    def build_windows
      classes = @window_classes
      menu = @config[:menu] && build_menu(@config[:menu])
      frame = create_main_frame(classes[:main_frame], MAIN_FRAME_CAPTION, menu)
      @windows = { main_window: frame, views: [], containers: [], toolbars: [] }
      build_view(frame, classes[:view])
      if Generations.dock_panes?(@generation)
        @windows[:status_bar] = build_ribbon_status_bar(frame)
        build_containers(frame)
        build_scenes_bar(frame, @config[:scenes_tabs])
      else
        bars = %i[status_bar scenes_bar]
        bars.reverse! unless @config[:status_bar_first]
        bars.each { |bar| bar == :status_bar ? build_plain_status_bar(frame) : build_scenes_bar(frame, true) }
        build_containers(frame)
      end
      show_window(frame, SW_SHOWNORMAL)
      @windows[:palette] = build_palette(frame) if @config[:palette]
    end

    def build_view(frame, class_name)
      view = create_child(frame, class_name, :fill, 0, true, @config[:view_border] ? WS_EX_CLIENTEDGE : 0)
      @windows[:views] << view
      @windows[:view] = view
    end

    def build_plain_status_bar(frame)
      style = visibility(@config[:status_bar_visible]) | CCS_NORESIZE | CCS_NOPARENTALIGN | SBARS_SIZEGRIP
      @windows[:status_bar] = create_control(frame, @window_classes[:status_bar], style, :bottom,
                                             STATUS_BAR_HEIGHT)
    end

    def build_ribbon_status_bar(frame)
      create_child(frame, @window_classes[:status_bar], :bottom, STATUS_BAR_HEIGHT,
                   @config[:status_bar_visible])
    end

    # A status-bar-class strip along the top holding the scene tabs, one per page.
    def build_scenes_bar(frame, with_tabs)
      visible = @config[:scenes_bar_visible]
      visible = !@config[:pages].empty? if visible.nil?
      bar = create_control(frame, @window_classes[:scenes_bar],
                           visibility(visible) | CCS_NORESIZE | CCS_NOPARENTALIGN, :top, SCENES_BAR_HEIGHT)
      @windows[:scenes_bar] = bar
      return unless with_tabs
      tabs = create_control(bar, @window_classes[:scenes_tabs], WS_VISIBLE | WS_CLIPSIBLINGS, :fill, 0)
      @config[:pages].each_with_index { |name, i| insert_tab(tabs, i, name) }
      @windows[:scenes_tabs] = tabs
    end

    def build_containers(frame)
      shapes = @config[:containers]
      limit = Generations.max_containers(@generation)
      raise ArgumentError, "a host of generation #{@generation} has at most #{limit} containers" if shapes.size > limit
      shapes.each_with_index { |shape, i| build_container(frame, i, container_shape(shape)) }
    end

    # Slots 0 to 3 dock at the top, bottom, left and right; further panes the same way
    # round. A container is as thick as its visible toolbars, or flat without any.
    def build_container(frame, index, shape)
      container = create_child(frame, @window_classes[:container], CONTAINER_DOCKS[index % 4], 0,
                               shape[:visible])
      @windows[:containers] << container
      @windows[:toolbars] << []
      shape[:toolbars].each do |visible|
        toolbar = place_toolbar(container, visible)
        place_control(toolbar, index) if shape[:controls]
      end
      refit_container(container, shape[:thickness])
    end

    # An Integer (that many visible toolbars) or {toolbars: Integer or [visible, ...],
    # visible: true, thickness: nil (as its visible toolbars), controls: false (each
    # toolbar holds a control)}.
    def container_shape(shape)
      shape = { toolbars: shape } if shape.is_a?(Integer)
      raise ArgumentError, "container #{shape.inspect}" unless shape.is_a?(Hash)
      unknown = shape.keys - %i[toolbars visible thickness controls]
      raise ArgumentError, "unknown container options #{unknown}" unless unknown.empty?
      toolbars = shape.fetch(:toolbars, 0)
      toolbars = Array.new(toolbars, true) if toolbars.is_a?(Integer)
      { toolbars: toolbars, visible: shape.fetch(:visible, true), thickness: shape[:thickness],
        controls: shape.fetch(:controls, false) }
    end

    # Toolbars side by side along the container's edge.
    def place_toolbar(container, visible)
      slot = @windows[:containers].index(container)
      toolbars = @windows[:toolbars][slot]
      toolbar = create_child(container, @window_classes[:toolbar], :none, TOOLBAR_THICKNESS, visible)
      offset = toolbars.size * (TOOLBAR_LENGTH + TOOLBAR_GAP)
      if horizontal?(slot)
        move_window(toolbar, offset, 0, TOOLBAR_LENGTH, TOOLBAR_THICKNESS)
      else
        move_window(toolbar, 0, offset, TOOLBAR_THICKNESS, TOOLBAR_LENGTH)
      end
      toolbars << toolbar
      toolbar
    end

    # A visible control (a drop-down list) in a toolbar: a grandchild of the container,
    # reaching past the toolbar's far side.
    def place_control(toolbar, slot)
      control = create_child(toolbar, @window_classes[:toolbar_control], :none, CONTROL_LENGTH, true)
      far = TOOLBAR_THICKNESS - 4
      if horizontal?(slot)
        move_window(control, 4, far, CONTROL_LENGTH, CONTROL_DEPTH)
      else
        move_window(control, far, 4, CONTROL_DEPTH, CONTROL_LENGTH)
      end
    end

    def horizontal?(slot)
      %i[top bottom].include?(CONTAINER_DOCKS[slot % 4])
    end

    def build_palette(frame)
      create_palette(frame, @window_classes[:palette], PALETTE_CAPTION)
    end

    def visibility(visible)
      visible ? WS_VISIBLE : 0
    end
  end
end
