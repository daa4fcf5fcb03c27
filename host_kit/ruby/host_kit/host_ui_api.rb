# The host's user-interface API that window plug-ins call beside the menus: timers,
# message boxes, commands and toolbars, HTML dialogs, and the defaults the host keeps
# for plug-ins. Each does what a test can observe of the host's; what only a person at
# the screen could tell (a box waiting for a click, a page drawn in a dialog) the kit
# answers at once or records, as each says. HostSim.start sets it up afresh.
require "host_kit/win32_constants"

module HostSim
  # The constants the host defines at the top level for these calls: a validation
  # proc's answers and the message box's kinds and answers.
  UI_CONSTANTS = {
    MF_ENABLED: 0x0, MF_GRAYED: 0x1, MF_DISABLED: 0x2, MF_CHECKED: 0x8, MF_UNCHECKED: 0x0,
    MB_OK: 0, MB_OKCANCEL: 1, MB_ABORTRETRYIGNORE: 2, MB_YESNOCANCEL: 3, MB_YESNO: 4, MB_RETRYCANCEL: 5,
    IDOK: 1, IDCANCEL: 2, IDABORT: 3, IDRETRY: 4, IDIGNORE: 5, IDYES: 6, IDNO: 7,
  }.freeze

  # The answer of a message box of each kind when the test gave none: its first button.
  FIRST_BUTTON = { 0 => 1, 1 => 1, 2 => 3, 3 => 6, 4 => 6, 5 => 4 }.freeze

  # UI.start_timer, UI.stop_timer and UI.messagebox, on the host's UI module.
  module UiTimersApi
    # Runs a block after `seconds`, once or again and again, in the host's message loop
    # (a thread timer: it fires while the message loop runs, HostSim.pump or an action
    # of {Input}). An error of the block goes to $stderr, as the host writes it to its
    # Ruby Console, and is recorded ({HostSim.timer_errors}).
    # @param seconds [Numeric]
    # @param repeat [Boolean]
    # @yield each time the timer fires
    # @return [Integer] the timer's id, for {stop_timer}
    # @raise [ArgumentError] without a block
    def start_timer(seconds, repeat = false, &block)
      raise ArgumentError, "UI.start_timer needs a block" unless block
      HostSim.start_timer(Float(seconds), repeat ? true : false, block)
    end

    # Stops a timer of {start_timer}.
    # @param id [Integer]
    # @return [nil]
    def stop_timer(id)
      HostSim.stop_timer(id)
      nil
    end

    # A message box. The host shows it and waits for the user's click; the kit records
    # it ({Screen.message_boxes}) and answers at once: the answer the test gave
    # ({HostSim.answer_message_box}), else the box's first button (IDOK, IDABORT, IDYES
    # or IDRETRY).
    # @param message [String]
    # @param type [Integer] MB_OK, MB_YESNO, ...
    # @param title [String, nil]
    # @return [Integer] IDOK, IDYES, ...
    def messagebox(message, type = 0, title = nil)
      HostSim.message_boxes << [message.to_s, type, title]
      HostSim.message_box_answers.shift || FIRST_BUTTON.fetch(type & 0xF, 1)
    end
  end

  # A command (UI::Command): a block with the texts and the validation proc of the menu
  # items and toolbar buttons made of it.
  class Command
    # @return [String] the text of the menu items made of it
    attr_accessor :menu_text
    # @return [String, nil] what the host shows for it elsewhere (the kit keeps them)
    attr_accessor :tooltip, :status_bar_text, :small_icon, :large_icon
    # @return [Proc] what it runs
    attr_reader :block
    # @return [Proc, nil] its validation proc
    attr_reader :validation

    # @param menu_text [String]
    # @yield when a menu item or toolbar button of it is picked
    # @raise [ArgumentError] without a block
    def initialize(menu_text, &block)
      raise ArgumentError, "a command needs a block" unless block
      @menu_text = menu_text
      @block = block
    end

    # Sets the proc the host asks, as it shows the command's items, whether they are
    # enabled, grayed or checked (MF_ENABLED, MF_GRAYED, MF_CHECKED, or'ed).
    # @yieldreturn [Integer]
    # @return [Command] itself
    def set_validation_proc(&block)
      @validation = block
      self
    end
  end

  # A toolbar of a plug-in (UI::Toolbar): shown, it is a floating toolbar of the host,
  # its name the caption, which the library's commands on floating toolbars reach.
  class Toolbar
    # @return [String]
    attr_reader :name
    # @return [Array<Command, :separator>] its buttons
    attr_reader :items
    # @return [Integer, nil] its window (the floating toolbar) once shown
    attr_reader :window

    # @param name [String]
    def initialize(name)
      @name = name
      @items = []
      @window = nil
    end

    # @param command [Command]
    # @return [Toolbar] itself
    def add_item(command)
      raise TypeError, "not a UI::Command: #{command.inspect}" unless command.is_a?(Command)
      @items << command
      self
    end

    # @return [Toolbar] itself
    def add_separator
      @items << :separator
      self
    end

    # Shows it as a floating toolbar (made the first time).
    # @return [Toolbar] itself
    def show
      require "host_kit/host_loose_windows"
      @window ||= HostSim.create_floating_toolbar(caption: @name, visible: false)
      HostSim.show_window(@window, Win32::SW_SHOWNOACTIVATE)
      self
    end

    # @return [Toolbar] itself
    def hide
      HostSim.show_window(@window, Win32::SW_HIDE) if @window
      self
    end

    # Whether its window is shown now (by the library's commands too).
    # @return [Boolean]
    def visible?
      !@window.nil? && HostSim.window?(@window) && HostSim.visible?(@window)
    end

    # TB_NEVER_SHOWN (-1) before it was first shown, TB_VISIBLE (1) or TB_HIDDEN (0).
    # @return [Integer]
    def get_last_state
      return -1 unless @window
      visible? ? 1 : 0
    end

    # Shows it again when it was shown last.
    # @return [Toolbar] itself
    def restore
      show if get_last_state == 1
      self
    end

    # Runs the command of a button, as a click on it does (kit only).
    # @param index [Integer] the button's index among the items
    # @return [void]
    def click(index)
      item = @items.fetch(index)
      raise ArgumentError, "item #{index} of #{@name} is a separator" unless item.is_a?(Command)
      item.block.call
    end
  end

  # An HTML dialog of a plug-in (UI::HtmlDialog): shown, it is a top-level window of the
  # host process owned by the main window, its title the caption. The kit draws no
  # page: it keeps what the plug-in gives it (html, url, file, the scripts it runs) and
  # lets a test call the page's callbacks ({call_action}).
  class HtmlDialog
    # @return [Hash] the options it was made with
    attr_reader :options
    # @return [String, nil] what the page would show
    attr_reader :html, :url, :file
    # @return [Array<String>] the scripts execute_script ran, in order
    attr_reader :scripts
    # @return [Integer, nil] its window while it is open
    attr_reader :window

    # @param options [Hash] :dialog_title, :width, :height, :left, :top, ... (kept)
    def initialize(options = {})
      @options = options.dup
      @title = (options[:dialog_title] || "").to_s
      @size = [options.fetch(:width, 250), options.fetch(:height, 250)]
      @position = [options.fetch(:left, 0), options.fetch(:top, 0)]
      @callbacks = {}
      @scripts = []
      @on_closed = nil
      @window = nil
    end

    # @param html [String]
    # @return [true]
    def set_html(html)
      @html = html
      true
    end

    # @param url [String]
    # @return [true]
    def set_url(url)
      @url = url
      true
    end

    # @param file [String]
    # @return [true]
    def set_file(file)
      @file = file
      true
    end

    # Opens its window (the first time) and shows it.
    # @return [true]
    def show
      unless open?
        require "host_kit/host_loose_windows"
        @window = HostSim.create_dialog(@title, visible: false)
        place
      end
      HostSim.show_window(@window, Win32::SW_SHOWNOACTIVATE)
      true
    end

    # As {show}: the host's modal dialog blocks the rest of the host while it is open;
    # the kit returns at once.
    # @return [true]
    def show_modal
      show
    end

    # Whether its window is open and shown.
    # @return [Boolean]
    def visible?
      open? && HostSim.visible?(@window)
    end

    # Closes its window and runs the set_on_closed block.
    # @return [nil]
    def close
      return nil unless open?
      HostSim.destroy_window(@window)
      @window = nil
      @on_closed&.call
      nil
    end

    # @return [true]
    def bring_to_front
      show if open?
      true
    end

    # @param width [Integer]
    # @param height [Integer]
    # @return [true]
    def set_size(width, height)
      @size = [Integer(width), Integer(height)]
      place if open?
      true
    end

    # @param left [Integer]
    # @param top [Integer]
    # @return [true]
    def set_position(left, top)
      @position = [Integer(left), Integer(top)]
      place if open?
      true
    end

    # The page's callback `name` (sketchup.name(...) in the page's script).
    # @param name [String, Symbol]
    # @yieldparam context [Object] the action context (the kit gives nil)
    # @yieldparam args [Array] what the page passed
    # @return [true]
    def add_action_callback(name, &block)
      raise ArgumentError, "a callback needs a block" unless block
      @callbacks[name.to_s] = block
      true
    end

    # Runs a script in the page: the kit records it ({scripts}).
    # @param script [String]
    # @return [true]
    def execute_script(script)
      @scripts << script.to_s
      true
    end

    # @yield once the dialog closes
    # @return [true]
    def set_on_closed(&block)
      @on_closed = block
      true
    end

    # Calls a callback of {add_action_callback} as the page's script does (kit only).
    # @param name [String, Symbol]
    # @param args [Array]
    # @return [Object] the callback's result
    # @raise [ArgumentError] for a name no callback was added for
    def call_action(name, *args)
      block = @callbacks.fetch(name.to_s) { raise ArgumentError, "the dialog has no callback #{name}" }
      block.call(nil, *args)
    end

    private

    def open?
      !@window.nil? && HostSim.window?(@window)
    end

    def place
      HostSim.move_window(@window, @position[0], @position[1], @size[0], @size[1])
    end
  end

  # Sketchup.read_default and write_default, on the host's Sketchup module.
  module DefaultsApi
    # A value a plug-in wrote (this host start, or the start option `defaults:`).
    # @param section [String]
    # @param key [String]
    # @param default [Object] the answer when there is none
    # @return [Object]
    def read_default(section, key, default = nil)
      values = HostSim.saved_defaults.fetch(section.to_s, {})
      values.key?(key.to_s) ? Marshal.load(Marshal.dump(values[key.to_s])) : default
    end

    # Keeps a value for read_default, as the host keeps it between sessions.
    # @param section [String]
    # @param key [String]
    # @param value [Object]
    # @return [true]
    def write_default(section, key, value)
      (HostSim.saved_defaults[section.to_s] ||= {})[key.to_s] = Marshal.load(Marshal.dump(value))
      true
    end
  end

  class << self
    # The message boxes shown since the host started: [message, type, title] each.
    # @return [Array<Array(String, Integer, String)>]
    def message_boxes
      @message_boxes ||= []
    end

    # What the next message boxes answer, in order (IDYES, IDNO, ...), as the user
    # clicks them.
    # @param answers [Array<Integer>]
    # @return [Array<Integer>] the answers still to give
    def answer_message_box(*answers)
      message_box_answers.concat(answers)
    end

    # @return [Array<Integer>]
    # @api private
    def message_box_answers
      @message_box_answers ||= []
    end

    # The errors the blocks of timers raised: [id, exception] each.
    # @return [Array<Array(Integer, Exception)>]
    def timer_errors
      @timer_errors ||= []
    end

    # The timers running: id => [block, repeat].
    # @return [Hash]
    # @api private
    def timers
      @timers ||= {}
    end

    # @return [Integer] the timer's id
    # @api private
    def start_timer(seconds, repeat, block)
      id = start_ruby_timer([(seconds * 1000).round, 0].max) || raise("the window system gave no timer")
      timers[id] = [block, repeat]
      id
    end

    # @return [void]
    # @api private
    def stop_timer(id)
      stop_ruby_timer(id) if timers.delete(id)
    end

    # Called by the native half as a timer fires: runs its block, a timer that does not
    # repeat being stopped first.
    # @param id [Integer]
    # @return [void]
    # @api private
    def run_timer(id)
      block, repeat = timers[id]
      return stop_ruby_timer(id) unless block
      stop_timer(id) unless repeat
      begin
        block.call
      rescue Exception => e
        timer_errors << [id, e]
        $stderr.puts "Error in timer #{id}: #{e.class}: #{e.message}", source_backtrace(e)
      end
    end

    # The values of Sketchup.write_default: {section => {key => value}}.
    # @return [Hash]
    # @api private
    def saved_defaults
      @saved_defaults ||= {}
    end

    private

    def define_ui_api
      timers.each_key { |id| stop_ruby_timer(id) }
      @timers = {}
      @timer_errors = []
      @message_boxes = []
      @message_box_answers = []
      @saved_defaults = Marshal.load(Marshal.dump(@config[:defaults]))
      UI_CONSTANTS.each { |name, value| ::Object.const_set(name, value) unless ::Object.const_defined?(name) }
      ::UI.extend(UiTimersApi)
      { Command: Command, Toolbar: Toolbar, HtmlDialog: HtmlDialog }.each do |name, klass|
        ::UI.const_set(name, Class.new(klass)) unless ::UI.const_defined?(name, false)
      end
      ::Sketchup.extend(DefaultsApi)
    end
  end
end
