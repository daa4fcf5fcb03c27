# The group commands on the host's dialogs and floating toolbars on hosts of
# generations 12 and 15, which switch their own dialogs with one toggle, and 17, which
# has none (WINDOW_GROUP_HOSTS); and another program's windows left alone.
# host-kit-table: 12.0.3 15.3.331 17.3.116
require "test_helper"
require "host_kit/host"
require "observers"

# Each entry's host: how it starts (start), what its window groups hold (expected:
# toolbars, the TOOLBAR_SHAPES its generation counts as floating toolbars; with the
# dialog toggle, plain_captions, captions that are none of the host's, some of them
# close to one), whether it has the dialog toggle (dialog_toggle) and the checks of its
# own (the flags that name them below).
WINDOW_GROUP_HOSTS = {
  "12.0.3" => {
    start: { locale: :english },
    expected: {
      toolbars: %i[old_frame afx_inside mini_frame empty_mini_frame mini_frame_with_control_bar other_mini_frame],
      plain_captions: ["materials", "Materials ", "Fog Settings"],
    },
    dialog_toggle: true,
  },
  # The string table has no German "Fog": the host's caption is the English one.
  "15.3.331" => {
    start: { locale: :german, strings_without: ["Fog"] },
    expected: {
      toolbars: %i[mini_frame empty_mini_frame mini_frame_with_control_bar],
      plain_captions: ["Materials", "materialien", "Nebel"],
    },
    dialog_toggle: true, untranslated_fog: true,
  },
  "17.3.116" => {
    start: {},
    expected: { toolbars: %i[mini_frame] },
    dialog_toggle: false,
  },
}.freeze
WINDOW_GROUP_HOST = WINDOW_GROUP_HOSTS.fetch(HostSim.table_entry)

HostSim.start(version: HostSim.table_entry, **WINDOW_GROUP_HOST[:start])
require "zyl_vistrel"
require "host_kit/win32_constants"
require "host_kit/host_loose_windows"
require "host_kit/other_process"

class WindowGroupsTest < Minitest::Test
  include Win32
  WINDOW_ERROR = "Given handle does not reference a valid window!".freeze

  # Floating toolbar candidates: [the frame's class, its child's class or nil].
  TOOLBAR_SHAPES = {
    old_frame: [HostSim::LooseWindows::OLD_TOOLBAR_FRAME_CLASS, HostSim::Generations::TOOLBAR_CLASS],
    afx_inside: ["Zyl.Afx:0000000140000000:8:0000000000010003", HostSim::Generations::TOOLBAR_CLASS],
    afx_without_8: ["Afx:0000000140000000:0:0000000000010003:0000000000000000", HostSim::Generations::TOOLBAR_CLASS],
    eight_without_afx: ["Zyl:0000000140000000:8:0000000000010003", HostSim::Generations::TOOLBAR_CLASS],
    mini_frame: [HostSim::LooseWindows::MINI_FRAME_CLASS, HostSim::Generations::TOOLBAR_CLASS],
    empty_mini_frame: [HostSim::LooseWindows::MINI_FRAME_CLASS, nil],
    mini_frame_with_control_bar: [HostSim::LooseWindows::MINI_FRAME_CLASS, HostSim::LooseWindows::CONTROL_BAR_CLASS],
    other_mini_frame: ["Afx:MiniFrameEx:0000000140000000:8:0000000000010003", HostSim::Generations::TOOLBAR_CLASS],
  }.freeze

  DIALOG_CLASSES = ["#32770", "QWidget", "QToolSaveBits"].freeze
  # The prefixes are compared case-sensitively, each over its own length. (Window
  # classes are found case-insensitively: "QtoolWindow" must not share a name with a
  # class used above.)
  OTHER_TOP_LEVEL_CLASSES = ["QtoolWindow", "QWidge", "Afx:Dialog"].freeze

  # Each kind's four functions, by what they do.
  KINDS = {
    dialog: { show: :show_dialogs, close: :close_dialogs, ignore: :ignore_dialog, include: :include_dialog },
    toolbar: { show: :show_toolbars, close: :close_toolbars, ignore: :ignore_toolbar, include: :include_toolbar },
  }.freeze

  def sketchup
    Zyl::Vistrel::Sketchup
  end

  def setup
    HostSim.clear_messages(HostSim.main_window)
  end

  # The hidden sets are emptied by the shows: what was hidden is destroyed by then.
  def teardown
    HostSim.destroy_loose_windows
    sketchup.show_dialogs(true)
    sketchup.show_toolbars(true)
  end

  # A visible window of the kind.
  def make(kind)
    kind == :dialog ? HostSim.create_dialog("Plugin Settings") : HostSim.create_floating_toolbar
  end

  # Runs the block for each kind with its commands, and cleans up after each.
  def each_kind
    KINDS.each do |kind, commands|
      run = ->(command, *args) { sketchup.public_send(commands.fetch(command), *args) }
      yield kind, run
      teardown
    end
  end

  def visible?(window)
    HostSim.visible?(window)
  end

  def test_dialogs_of_every_dialog_class_hidden_and_shown_again
    dialogs = DIALOG_CLASSES.map { |c| HostSim.create_dialog("Plugin #{c}", class_name: c) }
    others = OTHER_TOP_LEVEL_CLASSES.map { |c| HostSim.create_dialog("Other #{c}", class_name: c) }
    hidden_before = HostSim.create_dialog("Plugin Hidden", visible: false)
    untouched = others + [HostSim.main_window, HostSim.windows.fetch(:palette)]
    HostSim.activate(HostSim.main_window)

    assert_equal 3, sketchup.show_dialogs(nil)
    dialogs.each { |d| refute visible?(d), HostSim.class_name(d) }
    untouched.each { |w| assert visible?(w), HostSim.class_name(w) }
    assert_equal 3, sketchup.show_dialogs(0), "0 is true"
    dialogs.each { |d| assert visible?(d), HostSim.class_name(d) }
    refute visible?(hidden_before), "a dialog the hide did not hide stays hidden"
    assert_equal HostSim.main_window, HostSim.active_window, "shown without activation"
    assert_equal 0, sketchup.show_dialogs(true), "nothing left to show"
  end

  def test_floating_toolbars_by_the_generations_class_rule
    frames = TOOLBAR_SHAPES.map do |shape, (frame_class, child)|
      [shape, HostSim.create_floating_toolbar(frame_class: frame_class, child: child)]
    end.to_h
    toolbars = expected.fetch(:toolbars)

    assert_equal toolbars.size, sketchup.show_toolbars(false)
    frames.each { |shape, frame| assert_equal toolbars.include?(shape), !visible?(frame), "#{shape} hidden" }
    assert_equal toolbars.size, sketchup.show_toolbars(true)
    frames.each { |shape, frame| assert visible?(frame), "#{shape} shown" }
    refute_includes HostSim.messages(HostSim.main_window).map(&:first), Win32::WM_SIZE, "the layout stays as it is"
  end

  def test_a_second_hide_adds_to_the_same_set
    each_kind do |kind, run|
      first = make(kind)
      assert_equal 1, run.(:show, false), kind
      second = make(kind)
      assert_equal 1, run.(:show, false), kind
      assert_equal 2, run.(:show, true), kind
      assert visible?(first) && visible?(second), kind
    end
  end

  # A dialog shown meanwhile is skipped; a toolbar is shown (and counted) anyway.
  def test_windows_destroyed_or_shown_meanwhile
    each_kind do |kind, run|
      destroyed, shown_again, still_hidden = Array.new(3) { make(kind) }
      assert_equal 3, run.(:show, false), kind
      HostSim.destroy_window(destroyed)
      HostSim.show_window(shown_again, SW_SHOWNA)
      assert_equal({ dialog: 1, toolbar: 2 }.fetch(kind), run.(:show, true), kind)
      assert visible?(still_hidden), kind
    end
  end

  def test_ignored_windows_are_left_alone_and_forgotten
    each_kind do |kind, run|
      before, after, other = Array.new(3) { make(kind) }
      assert_equal true, run.(:ignore, before), kind
      assert_equal true, run.(:ignore, before), "#{kind}: ignored already"
      assert_equal 2, run.(:show, false), kind
      assert visible?(before), kind
      assert_equal true, run.(:ignore, after), kind
      assert_equal 1, run.(:show, true), kind
      refute visible?(after), "#{kind}: ignored after the hide, left hidden"
      assert visible?(other), kind

      assert_equal true, run.(:include, after), kind
      assert_equal false, run.(:include, after), "#{kind}: included already"
      assert_equal 0, run.(:show, true), "#{kind}: forgotten"
      refute visible?(after), kind
      assert_equal true, run.(:include, before), kind
      assert_equal 2, run.(:show, false), "#{kind}: before and other"
      refute visible?(before), kind
    end
  end

  def test_the_ignore_sets_are_apart
    dialog = make(:dialog)
    toolbar = make(:toolbar)
    assert_equal true, sketchup.ignore_toolbar(dialog)
    assert_equal true, sketchup.ignore_dialog(toolbar)
    assert_equal 1, sketchup.show_dialogs(false)
    assert_equal 1, sketchup.show_toolbars(false)
    refute visible?(dialog)
    refute visible?(toolbar)
    assert_equal false, sketchup.include_dialog(dialog), "never ignored as a dialog"
  ensure
    sketchup.include_toolbar(dialog)
    sketchup.include_dialog(toolbar)
  end

  def test_close_acts_on_hidden_and_visible_windows_alike
    each_kind do |kind, run|
      hidden, shown_again, ignored_hidden = Array.new(3) { make(kind) }
      assert_equal 3, run.(:show, false), kind
      HostSim.show_window(shown_again, SW_SHOWNA)
      visible, ignored = Array.new(2) { make(kind) }
      run.(:ignore, ignored)
      run.(:ignore, ignored_hidden)
      closed = [hidden, shown_again, visible]

      assert_equal 3, run.(:close), "#{kind}: each window once"
      closed.each { |w| assert HostSim.window?(w), "#{kind}: posted, not closed yet" }
      HostSim.pump(20)
      closed.each { |w| refute HostSim.window?(w), "#{kind}: closed" }
      assert visible?(ignored), kind
      assert HostSim.window?(ignored_hidden), kind
      assert_equal 0, run.(:show, true), "#{kind}: the close emptied the hidden set"
      [ignored, ignored_hidden].each { |w| run.(:include, w) }
    end
  end

  def test_another_programs_windows_are_never_touched
    shown = [
      { caption: "Plugin Settings", class_name: "#32770" },
      { caption: HostSim.host_dialog_captions[2], class_name: "#32770" },
      { caption: "Plugin QWidget", class_name: "QWidget" },
      { caption: "", class_name: HostSim::LooseWindows::MINI_FRAME_CLASS },
      { caption: "", class_name: HostSim::LooseWindows::OLD_TOOLBAR_FRAME_CLASS },
    ]
    other = OtherProcess.start(*shown, { caption: "Plugin Hidden", class_name: "#32770", hidden: true })
    windows = other.windows
    hidden = windows.last

    assert_equal 0, sketchup.show_dialogs(false)
    assert_equal 0, sketchup.show_toolbars(false)
    assert_equal 0, HostSim.toggles
    windows.each do |w|
      assert_equal false, sketchup.ignore_dialog(w), HostSim.class_name(w)
      assert_equal false, sketchup.ignore_toolbar(w), HostSim.class_name(w)
    end
    assert_equal 0, sketchup.show_dialogs(true)
    assert_equal 0, sketchup.show_toolbars(true)
    assert_equal 0, sketchup.close_dialogs
    assert_equal 0, sketchup.close_toolbars
    HostSim.pump(50)
    windows.first(shown.size).each { |w| assert visible?(w), HostSim.class_name(w) }
    refute visible?(hidden)
    windows.each { |w| assert HostSim.window?(w) }
  ensure
    other&.stop
  end

  def test_handles_that_name_no_window_of_the_host
    closed = HostSim.create_dialog("Closed")
    HostSim.destroy_window(closed)
    # [handle, ignore_*, include_*]: a result, :window_error (the library's TypeError)
    # or the class of Ruby's own conversion error.
    cases = [
      [nil, false, false],
      [0, false, false],
      [closed, :window_error, false],
      [-1, :window_error, false],
      ["12", TypeError, TypeError],
      [:window, TypeError, TypeError],
      [2**64, RangeError, RangeError],
    ]
    KINDS.each_value do |commands|
      cases.each do |handle, ignored, included|
        [[commands[:ignore], ignored], [commands[:include], included]].each do |function, answer|
          call = -> { sketchup.public_send(function, handle) }
          label = "#{function}(#{handle.inspect})"
          if answer == :window_error
            assert_raises_with(TypeError, WINDOW_ERROR, &call)
          elsif answer.is_a?(Class)
            error = assert_raises(answer, label, &call)
            refute_equal WINDOW_ERROR, error.message, label
          else
            assert_equal answer, call.call, label
          end
        end
      end
    end
  end

  def expected
    WINDOW_GROUP_HOST.fetch(:expected)
  end

  # Hosts before generation 16: their own dialogs, known by their captions in the host's
  # language, are switched as a group with the host's toggle command; the tray commands
  # do nothing.
  if WINDOW_GROUP_HOST.fetch(:dialog_toggle)
    # Two of the host's dialogs, by their captions in the host's language (Materials, Fog).
    def make_host_dialogs
      HostSim.host_dialog_captions.values_at(2, 9).map { |caption| HostSim.create_dialog(caption) }
    end

    # Whether a window was shown or hidden by itself (the toggle sends no WM_SHOWWINDOW).
    def shown_or_hidden_alone?(window)
      HostSim.messages(window).map(&:first).include?(WM_SHOWWINDOW)
    end

    def test_the_host_dialogs_are_switched_with_one_toggle
      host_dialogs = make_host_dialogs
      plain = expected.fetch(:plain_captions).map { |caption| HostSim.create_dialog(caption) }
      all = host_dialogs + plain
      all.each { |d| HostSim.clear_messages(d) }

      assert_equal all.size, sketchup.show_dialogs(false)
      assert_equal 1, HostSim.toggles
      assert HostSim.host_dialogs_hidden?
      all.each { |d| refute visible?(d), HostSim.window_text(d) }
      host_dialogs.each { |d| refute shown_or_hidden_alone?(d), HostSim.window_text(d) }
      plain.each { |d| assert shown_or_hidden_alone?(d), HostSim.window_text(d) }

      assert_equal all.size, sketchup.show_dialogs(true)
      assert_equal 2, HostSim.toggles
      refute HostSim.host_dialogs_hidden?
      all.each { |d| assert visible?(d), HostSim.window_text(d) }
      host_dialogs.each { |d| refute shown_or_hidden_alone?(d), HostSim.window_text(d) }
    end

    def test_a_second_toggle_when_the_first_showed_the_host_dialogs
      materials, fog = make_host_dialogs
      # The user hid them from the menu and opened one again.
      HostSim.toggle_host_dialogs
      HostSim.show_window(materials, SW_SHOWNA)
      HostSim.clear_messages(HostSim.main_window)

      assert_equal 1, sketchup.show_dialogs(false)
      assert_equal 2, HostSim.toggles
      refute visible?(materials)
      refute visible?(fog)
    end

    def test_a_second_toggle_when_the_first_hid_the_host_dialogs
      materials, fog = make_host_dialogs
      assert_equal 2, sketchup.show_dialogs(false)
      # The user showed them from the menu and closed one.
      HostSim.toggle_host_dialogs
      HostSim.show_window(materials, SW_HIDE)
      HostSim.clear_messages(HostSim.main_window)

      assert_equal 1, sketchup.show_dialogs(true), "the visible one is skipped"
      assert_equal 2, HostSim.toggles
      assert visible?(materials)
      assert visible?(fog)
    end

    def test_the_host_dialogs_are_closed_without_the_toggle
      materials, fog = make_host_dialogs
      assert_equal 2, sketchup.show_dialogs(false)
      HostSim.clear_messages(HostSim.main_window)
      visible = HostSim.create_dialog(HostSim.host_dialog_captions.first)

      assert_equal 3, sketchup.close_dialogs
      assert_equal 0, HostSim.toggles
      HostSim.pump(20)
      [materials, fog, visible].each { |d| refute HostSim.window?(d) }
    end

    def test_the_tray_commands_do_nothing
      floating = HostSim.create_floating_tray
      docked = HostSim.create_docked_tray
      slider = HostSim.create_tray_slider
      windows = [floating[:frame], floating[:tray], docked[:tray], slider]

      assert_equal 0, sketchup.show_trays(false)
      assert_equal 0, sketchup.show_dialogs(false)
      windows.each { |w| assert visible?(w) }
      assert_equal 0, sketchup.close_trays
      assert_equal 0, sketchup.close_dialogs
      HostSim.pump(20)
      windows.each { |w| assert visible?(w) }
      refute_includes HostSim.messages(HostSim.main_window).map(&:first), Win32::WM_SIZE
    end
  end

  if WINDOW_GROUP_HOST[:untranslated_fog]
    def test_the_host_captions_are_the_translations
      assert_equal "Materialien", HostSim.host_dialog_captions[2]
      assert_equal "Fog", HostSim.host_dialog_captions[9]
    end
  end

  unless WINDOW_GROUP_HOST.fetch(:dialog_toggle)
    # From 16 the host has no dialog toggle to use: its dialogs are hidden one by one.
    def test_the_host_dialogs_are_shown_and_hidden_one_by_one
      dialogs = HostSim.host_dialog_captions.first(3).map { |caption| HostSim.create_dialog(caption) }
      dialogs.each { |d| HostSim.clear_messages(d) }
      assert_equal 3, sketchup.show_dialogs(false)
      dialogs.each { |d| refute visible?(d) }
      assert_equal 3, sketchup.show_dialogs(true)
      dialogs.each { |d| assert visible?(d) }
      dialogs.each { |d| assert_equal 2, HostSim.messages(d).map(&:first).count(WM_SHOWWINDOW) }
      assert_equal 0, HostSim.toggles
    end

    # This host has no tray dock panes: the main frame is laid out again only for what
    # is docked in it.
    def test_floating_trays_leave_the_main_frames_layout_alone
      floating = HostSim.create_floating_tray
      assert_equal 1, sketchup.show_trays(false)
      assert_equal 1, sketchup.show_trays(true)
      refute_includes HostSim.messages(HostSim.main_window).map(&:first), Win32::WM_SIZE

      docked = HostSim.create_docked_tray
      assert_equal 2, sketchup.show_trays(false)
      refute visible?(floating[:frame])
      refute visible?(docked[:tray])
      assert_includes HostSim.messages(HostSim.main_window).map(&:first), Win32::WM_SIZE
      assert_equal 2, sketchup.show_trays(true)
    end
  end
end
