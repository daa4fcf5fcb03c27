require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "api"

HostSim.start(version: "17.3.116", pages: ["Scene 1", "Scene 2", "Scene 3"])
require "zyl_vistrel"
require "host_kit/host_loose_windows"
require "host_snapshot"
require "observers"

# Every function of the Ruby surface, given each bad value in each of its argument
# positions (the other arguments valid), and one argument too few and one too many.
# A call may raise only a message of the library's catalogue or one of Ruby's own
# conversion errors, and the one each argument's rule gives; a call that raised has
# left every window and every registry as it was and sent no window a message. A call
# that did not raise may change the host by design: it is put back, and must then be
# as it was.
class BadInputTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup
  LWA_ALPHA = 2
  CSIDL_APPDATA = 0x1A
  TEST_RECT = [100, 120, 300, 200].freeze

  # --- the host and the values ---------------------------------------------------------

  def self.test_window(class_name)
    HostSim.create_test_window(class_name, WS_POPUP | WS_VISIBLE, 0, nil, *TEST_RECT)
  end

  # A plug-in's own window, for the Window functions; one with a window observer; the
  # host's loose windows (dialogs, floating toolbars, trays), one dialog and one
  # floating toolbar of them ignored; and a window that is gone.
  WINDOW = test_window("ZvBadInputWindow")
  OBSERVED = test_window("ZvBadInputObserved")
  DIALOG = HostSim.create_dialog("Outliner")
  IGNORED_DIALOG = HostSim.create_dialog("Layers")
  TOOLBAR = HostSim.create_floating_toolbar
  IGNORED_TOOLBAR = HostSim.create_floating_toolbar
  TRAY = HostSim.create_floating_tray
  DOCKED_TRAY = HostSim.create_docked_tray
  MENU = HostSim.menu_bar
  COPY = HostSim.command_id("Edit/Copy")
  GONE = test_window("ZvBadInputGone").tap { |h| HostSim.destroy_window(h) }

  OBSERVER = Observers::Recorder.new(:observer, :swp_on_key_down, :swo_on_viewport_size)
  WINDOW_OBSERVER = Observers::Recorder.new(:window_observer, :swo_on_window_size)
  AN_OBJECT = Object.new

  VALUES = {
    nil: nil, true: true, false: false, zero: 0, minus_one: -1, two_to_64: 2**64,
    below_int64: -(2**63) - 1, float: 1.5, nan: Float::NAN, string: "x",
    invalid_string: "a\xFFb".dup.force_encoding(Encoding::UTF_8),
    invalid_shift_jis: "a\x81".dup.force_encoding(Encoding::Shift_JIS), symbol: :sym, array: [],
    hash: {}, object: AN_OBJECT, destroyed_window: GONE, menu_handle: MENU, window_handle: WINDOW
  }.freeze
  # The Integers among the values that a handle conversion accepts: 0, -1 and the handles.
  HANDLES = VALUES.values.grep(Integer).select { |n| n >= -(2**63) && n < 2**64 }

  # --- what each argument rule gives for each value --------------------------------------
  #
  # nil: no exception. A class: Ruby's own conversion error of that class (or a
  # subclass). A Symbol: that message of the library's catalogue. :host: no exception,
  # or one the host's own code raised.

  # Every Integer rule (32 and 64 bits, signed and unsigned): handles are small numbers,
  # a Float is truncated, -1 is a valid bit pattern for the unsigned ones.
  NUMBER = {
    nil: TypeError, true: TypeError, false: TypeError, zero: nil, minus_one: nil,
    two_to_64: RangeError, below_int64: RangeError, float: nil, nan: RangeError,
    string: TypeError, invalid_string: TypeError, invalid_shift_jis: TypeError, symbol: TypeError,
    array: TypeError, hash: TypeError, object: TypeError, destroyed_window: nil, menu_handle: nil, window_handle: nil
  }.freeze
  # A text in UTF-8 is decoded as it is; one in another encoding is transcoded first.
  TEXTS = { string: nil, invalid_string: ArgumentError, invalid_shift_jis: Encoding::InvalidByteSequenceError }.freeze
  NOTHING_RAISES = VALUES.keys.map { |v| [v, nil] }.to_h.freeze
  RULES = {
    number: NUMBER,
    window: NUMBER.merge(nil: nil, minus_one: :window, float: :window, destroyed_window: :window,
                         menu_handle: :window),
    menu: NUMBER.merge(nil: nil, minus_one: :menu, float: :menu, destroyed_window: :menu,
                       window_handle: :menu),
    raw_handle: NUMBER.merge(nil: nil),
    truth: NOTHING_RAISES,
    anything: NOTHING_RAISES,
    text: VALUES.keys.map { |v| [v, TypeError] }.to_h.merge(TEXTS),
    key: NUMBER.merge(TEXTS),
    byte: NUMBER.merge(string: nil, invalid_string: nil, invalid_shift_jis: nil),
    observer: VALUES.keys.map { |v| [v, :observer] }.to_h.merge(object: nil),
    host_color: VALUES.keys.map { |v| [v, :host] }.to_h,
    visibility_index: NUMBER.merge(zero: :range_1_to_8, minus_one: :range_1_to_8, destroyed_window: :range_1_to_8,
                                   menu_handle: :range_1_to_8, window_handle: :range_1_to_8),
    fill_index: NUMBER.merge(zero: :range_1_to_6, minus_one: :range_1_to_6, destroyed_window: :range_1_to_6,
                             menu_handle: :range_1_to_6, window_handle: :range_1_to_6),
  }.freeze

  # The library's catalogue: every message it raises, with its class.
  CATALOGUE = {
    window: [TypeError, "Given handle does not reference a valid window!"],
    menu: [TypeError, "Given handle does not reference a valid menu!"],
    observer: [TypeError, "Expected a class, a module, or a class instance!"],
    range_1_to_8: [TypeError, "Argument 1 is out of range! Expected an Integer between 1 and 8, inclusive."],
    range_1_to_6: [TypeError, "Argument 1 is out of range! Expected an Integer value between 1 and 6, inclusive."],
    "0..1": [ArgumentError, "Wrong number of arguments! Expected 0..1 arguments."],
    "1..2": [ArgumentError, "Wrong number of arguments! Expected 1..2 arguments."],
    "1..3": [ArgumentError, "Wrong number of arguments! Expected 1..3 arguments."],
    "2..3": [ArgumentError, "Wrong number of arguments! Expected 2..3 arguments."],
    "3..4": [ArgumentError, "Wrong number of arguments! Expected 3..4 arguments."],
  }.freeze

  # Ruby's own conversion errors, as its conversions word them.
  RUBY_MESSAGES = {
    TypeError => [/\Ano implicit conversion (of \w+ into|from \w+ to) \w+\z/, /\Ano implicit conversion from \w+\z/],
    RangeError => [/\A(integer|bignum|float) \S+ (too (big|small) to convert into|out of range of) [`']?[\w ]+'?\z/,
                   /\A(bignum|float) (too big to convert into|out of range of) [`']?[\w ]+'?\z/],
    ArgumentError => [/\Ainvalid byte sequence in UTF-8\z/],
    Encoding::InvalidByteSequenceError => [/\A(incomplete )?"(\\x\h\h)+"( followed by .+)? on \w+\z/],
  }.freeze
  RUBY_ARITY_MESSAGE = /\Awrong number of arguments \(given \d+, expected \d+\)\z/.freeze

  # --- the calls -------------------------------------------------------------------------
  #
  # "Module.function" => [[rule, valid value], ...] for every argument, and for the
  # functions of variable arity the fewest arguments they take.

  CALLS = {
    "Vistrel.get_folder_path" => [[[:number, CSIDL_APPDATA]]],
    "Menu.is_valid?" => [[[:number, MENU]]],
    "Menu.end" => [[]],
    "Menu.get_item_count" => [[[:menu, MENU]]],
    "Menu.get_item_id" => [[[:menu, MENU], [:number, 0]]],
    "Menu.get_sub_menu" => [[[:menu, MENU], [:number, 0]]],
    "Menu.get_item_string_by_pos" => [[[:menu, MENU], [:number, 0]]],
    "Menu.get_item_string_by_id" => [[[:menu, MENU], [:number, COPY]]],
    "Menu.is_item_checked_by_pos?" => [[[:menu, MENU], [:number, 0]]],
    "Menu.is_item_checked_by_id?" => [[[:menu, MENU], [:number, COPY]]],
    "Menu.is_item_grayed_by_pos?" => [[[:menu, MENU], [:number, 0]]],
    "Menu.is_item_grayed_by_id?" => [[[:menu, MENU], [:number, COPY]]],
    "Window.send_message" => [[[:window, WINDOW], [:number, 0], [:number, 0], [:number, 0]]],
    "Window.show" => [[[:window, WINDOW], [:number, SW_SHOWNA]]],
    "Window.get_active" => [[]],
    "Window.set_active" => [[[:window, WINDOW]]],
    "Window.get_keyboard_focus" => [[]],
    "Window.set_keyboard_focus" => [[[:window, WINDOW]]],
    "Window.lock_update" => [[[:window, WINDOW]]],
    "Window.set_pos" => [[[:window, WINDOW], [:number, 0], [:number, 100], [:number, 120], [:number, 300],
                          [:number, 200], [:number, SWP_NOZORDER | SWP_NOACTIVATE]]],
    "Window.get_window" => [[[:window, WINDOW], [:number, GW_HWNDNEXT]]],
    "Window.get_long" => [[[:window, WINDOW], [:number, GWL_STYLE]]],
    "Window.set_long" => [[[:window, WINDOW], [:number, GWLP_USERDATA], [:number, 7]]],
    "Window.set_layered_attributes" => [[[:window, WINDOW], [:number, 0], [:byte, 255], [:number, LWA_ALPHA]]],
    "Window.is_visible?" => [[[:window, WINDOW]]],
    "Window.set_background_color" => [[[:window, WINDOW], [:host_color, 0x00FF00], [:anything, nil]], 2],
    "Window.get_size" => [[[:window, WINDOW]]],
    "Window.set_size" => [[[:window, WINDOW], [:number, 300], [:number, 200], [:truth, false]], 3],
    "Window.get_origin" => [[[:window, WINDOW]]],
    "Window.set_origin" => [[[:window, WINDOW], [:number, 100], [:number, 120], [:truth, false]], 3],
    "Keyboard.get_key_name" => [[[:number, 0x41]]],
    "Keyboard.key_down?" => [[[:key, "a"]]],
    "Cursor.get_pos" => [[[:number, 1]], 0],
    "Sketchup.add_observer" => [[[:observer, OBSERVER]]],
    "Sketchup.remove_observer" => [[[:anything, OBSERVER]]],
    "Sketchup.set_window_observer" => [[[:window, WINDOW], [:observer, WINDOW_OBSERVER]]],
    "Sketchup.unset_window_observer" => [[[:raw_handle, OBSERVED]]],
    "Sketchup.get_main_window" => [[]],
    "Sketchup.get_menu_bar" => [[]],
    "Sketchup.get_executable_path" => [[]],
    "Sketchup.get_viewport" => [[]],
    "Sketchup.get_viewport_rect" => [[]],
    "Sketchup.get_viewport_origin" => [[]],
    "Sketchup.get_viewport_size" => [[]],
    "Sketchup.get_viewport_center" => [[]],
    "Sketchup.find_window_by_caption" => [[[:text, HostSim::MAIN_FRAME_CAPTION], [:truth, true], [:truth, true]], 1],
    "Sketchup.refresh" => [[]],
    "Sketchup.switch_full_screen" => [[[:truth, true], [:number, 2], [:number, 1]], 1],
    "Sketchup.is_full_screen?" => [[]],
    "Sketchup.set_menu_bar" => [[[:truth, true]]],
    "Sketchup.is_menu_bar_set?" => [[]],
    "Sketchup.set_viewport_border" => [[[:truth, true]]],
    "Sketchup.is_viewport_border_set?" => [[]],
    "Sketchup.show_toolbar_container" => [[[:number, 1], [:truth, true], [:truth, true]], 2],
    "Sketchup.is_toolbar_container_visible?" => [[[:visibility_index, 1]]],
    "Sketchup.is_toolbar_container_hidden?" => [[[:visibility_index, 1]]],
    "Sketchup.is_toolbar_container_filled?" => [[[:fill_index, 1]]],
    "Sketchup.is_toolbar_container_empty?" => [[[:fill_index, 1]]],
    "Sketchup.show_status_bar" => [[[:truth, true], [:truth, true]], 1],
    "Sketchup.is_status_bar_visible?" => [[]],
    "Sketchup.show_scenes_bar" => [[[:truth, true], [:truth, true]], 1],
    "Sketchup.is_scenes_bar_visible?" => [[]],
    "Sketchup.is_scenes_bar_filled?" => [[]],
    "Sketchup.is_scenes_bar_empty?" => [[]],
    "Sketchup.activate_scenes_bar_tab" => [[[:number, 0]]],
    "Sketchup.show_dialogs" => [[[:truth, true]]],
    "Sketchup.close_dialogs" => [[]],
    "Sketchup.include_dialog" => [[[:raw_handle, IGNORED_DIALOG]]],
    "Sketchup.ignore_dialog" => [[[:window, DIALOG]]],
    "Sketchup.show_trays" => [[[:truth, true]]],
    "Sketchup.close_trays" => [[]],
    "Sketchup.show_toolbars" => [[[:truth, true]]],
    "Sketchup.close_toolbars" => [[]],
    "Sketchup.include_toolbar" => [[[:raw_handle, IGNORED_TOOLBAR]]],
    "Sketchup.ignore_toolbar" => [[[:window, TOOLBAR]]],
  }.freeze

  # --- one call ----------------------------------------------------------------------------

  Call = Struct.new(:name, :args, :expected, :label)

  # For every function of the surface, each bad value in each position, then one
  # argument too few and one too many.
  def self.calls
    Api::FUNCTIONS.flat_map do |mod, functions|
      functions.keys.flat_map { |function| calls_of("#{mod}.#{function}") }
    end
  end

  def self.calls_of(name)
    arguments, fewest = CALLS.fetch(name)
    valid = arguments.map(&:last)
    bad_values = arguments.each_with_index.flat_map do |(rule, _), position|
      VALUES.map do |value_name, value|
        args = valid.dup
        args[position] = value
        Call.new(name, args, RULES.fetch(rule).fetch(value_name), "argument #{position + 1} #{value_name}")
      end
    end
    bad_values + arity_calls(name, valid, fewest)
  end

  def self.arity_calls(name, valid, fewest)
    counts = fewest ? [fewest - 1, valid.size + 1] : [valid.size - 1, valid.size + 1]
    counts.reject(&:negative?).map do |count|
      args = (valid + [nil]).first(count)
      expected = fewest ? :"#{fewest}..#{valid.size}" : :ruby_arity
      Call.new(name, args, expected, "#{count} arguments")
    end
  end

  # --- the host as it was ------------------------------------------------------------------

  def self.snapshot
    @snapshot ||= HostSnapshot.new(
      observers: [OBSERVER, WINDOW_OBSERVER, AN_OBJECT],
      strays: VALUES.values - [AN_OBJECT],
      observed: [WINDOW, OBSERVED],
      ignorable: [DIALOG, IGNORED_DIALOG, TOOLBAR, IGNORED_TOOLBAR, nil, 1] + HANDLES
    )
  end

  def self.set_up_host
    S.add_observer(OBSERVER)
    S.set_window_observer(OBSERVED, WINDOW_OBSERVER)
    S.ignore_dialog(IGNORED_DIALOG)
    S.ignore_toolbar(IGNORED_TOOLBAR)
    # A first round of the commands that lay the main window out, so that the host
    # starts as the commands leave it.
    S.switch_full_screen(true)
    put_back
    @active = HostSim.active_window
    @focus = HostSim.focus_window
  end

  # Undoes what a call that did not raise may have done by design.
  def self.put_back
    HostSim.lock_window_update(nil)
    S.switch_full_screen(false) if S.is_full_screen?
    S.set_menu_bar(true)
    S.set_viewport_border(true)
    S.show_toolbar_container(6, true)
    S.show_status_bar(true)
    S.show_scenes_bar(true)
    S.show_dialogs(true)
    S.show_trays(true)
    S.show_toolbars(true)
    S.activate_scenes_bar_tab(0)
    [WINDOW_OBSERVER, AN_OBJECT].each { |o| S.remove_observer(o) }
    S.add_observer(OBSERVER)
    S.unset_window_observer(WINDOW)
    S.unset_window_observer(nil)
    [WINDOW, DIALOG, TOOLBAR].each do |h|
      S.include_dialog(h)
      S.include_toolbar(h)
    end
    S.ignore_dialog(IGNORED_DIALOG)
    S.ignore_toolbar(IGNORED_TOOLBAR)
    put_back_window(WINDOW)
    HostSim.activate(@active) if @active
    HostSim.focus(@focus) if @focus
  end

  def self.put_back_window(window)
    HostSim.set_window_style(window, GWL_STYLE, WS_POPUP | WS_VISIBLE)
    HostSim.set_window_style(window, GWL_EXSTYLE, 0)
    x, y, width, height = TEST_RECT
    Zyl::Vistrel::Window.set_pos(window, HWND_NOTOPMOST, x, y, width, height, SWP_NOACTIVATE)
  end

  # --- the proof ---------------------------------------------------------------------------

  def test_the_calls_cover_every_function_with_its_arity
    covered = CALLS.keys.map { |name| name.split(".") }
    expected = Api::FUNCTIONS.flat_map { |mod, functions| functions.keys.map { |f| [mod, f] } }
    assert_equal expected.sort, covered.sort
    CALLS.each do |name, (arguments, fewest)|
      mod, function = name.split(".")
      assert_equal fewest ? -1 : arguments.size, Api::FUNCTIONS.fetch(mod).fetch(function), name
    end
  end

  def test_every_function_under_bad_input
    self.class.set_up_host
    faults = []
    figures = Hash.new(0)
    before = self.class.snapshot.take
    self.class.calls.each do |call|
      before = run_call(call, before, faults, figures)
    end
    print_figures(figures)
    assert_empty faults, faults.first(40).join("\n")
    assert_host_still_works
  end

  private

  def run_call(call, before, faults, figures)
    HostSnapshot.clear_messages
    error = nil
    begin
      invoke(call)
    rescue Exception => e # rubocop:disable Lint/RescueException
      error = e
    end
    sent = HostSnapshot.windows_with_messages
    figures[:calls] += 1
    problem = outcome_problem(call, error)
    faults << "#{describe(call)}: #{problem}" if problem
    if error
      figures[error_figure(call, error)] += 1
      after = self.class.snapshot.take
      changed = HostSnapshot.differences(before, after)
      faults << "#{describe(call)} raised and changed the host: #{changed.join('; ')}" unless changed.empty?
      faults << "#{describe(call)} raised after a message reached #{HostSnapshot.hex(sent)}" unless sent.empty?
      return before
    end
    figures[:not_raised] += 1
    HostSim.lock_window_update(nil) # a lock the snapshot cannot see
    after = self.class.snapshot.take
    return before if after == before
    self.class.put_back
    after = self.class.snapshot.take
    # Showing and activating windows moves them among the top-level windows.
    changed = HostSnapshot.differences(HostSnapshot.without_top_level_order(before),
                                       HostSnapshot.without_top_level_order(after))
    faults << "#{describe(call)} left the host changed: #{changed.join('; ')}" unless changed.empty?
    after
  end

  def invoke(call)
    mod, function = call.name.split(".")
    Api.module_named(mod).send(function, *call.args)
  end

  def describe(call)
    "#{call.name} #{call.label}"
  end

  # nil when the call ended as its arguments' rules say; else what went wrong.
  def outcome_problem(call, error)
    expected = call.expected
    return error && "raised #{error.class}: #{error.message}" if expected.nil?
    return host_problem(error) if expected == :host
    return "raised nothing, expected #{expected}" unless error
    if expected == :ruby_arity
      return nil if error.instance_of?(ArgumentError) && RUBY_ARITY_MESSAGE.match?(error.message)
      return "raised #{error.class}: #{error.message}, expected Ruby's own argument count error"
    end
    if expected.is_a?(Symbol)
      klass, message = CATALOGUE.fetch(expected)
      return nil if error.instance_of?(klass) && error.message == message
      return "raised #{error.class}: #{error.message}, expected #{klass}: #{message}"
    end
    return nil if error.is_a?(expected) && ruby_conversion_error?(error)
    "raised #{error.class}: #{error.message}, expected Ruby's own #{expected}"
  end

  def ruby_conversion_error?(error)
    family = RUBY_MESSAGES.keys.find { |k| error.is_a?(k) }
    family && RUBY_MESSAGES[family].any? { |pattern| pattern.match?(error.message) }
  end

  def host_problem(error)
    return nil if error.nil? || host_error?(error)
    "raised #{error.class}: #{error.message} outside the host's code"
  end

  def host_error?(error)
    (error.backtrace || []).first.to_s.include?("host_ruby_api.rb")
  end

  def error_figure(call, error)
    if CATALOGUE.value?([error.class, error.message]) then "#{error.class} (the library's)"
    elsif call.expected == :host && host_error?(error) then "#{error.class} (the host's)"
    else "#{error.class} (Ruby's)"
    end
  end

  def print_figures(figures)
    raised = figures.reject { |k, _| %i[calls not_raised].include?(k) }
    lines = ["Bad input: #{figures[:calls]} calls of #{CALLS.size} functions, " \
             "#{figures[:calls] - figures[:not_raised]} raised, #{figures[:not_raised]} did not"]
    raised.sort_by { |k, n| [-n, k] }.each { |k, n| lines << format("  %-44s %5d", k, n) }
    $stdout.puts lines.join("\n")
  end

  # The library still answers and delivers: the timers the calls left run out, and its
  # observer hears a key in the view.
  def assert_host_still_works
    HostSim.pump(50)
    assert_equal HostSim.main_window, S.get_main_window
    assert S.is_menu_bar_set?
    refute S.is_full_screen?
    Observers.clear
    HostSim.send_message(HostSim.view, Win32::WM_KEYDOWN, 0x43, HostSim::Input.key_lparam)
    assert_equal [[:swp_on_key_down, ["c", 0x43]]], Observers.events(:observer)
  end
end
