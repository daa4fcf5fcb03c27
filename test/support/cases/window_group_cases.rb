require "win32_constants"
require "host_loose_windows"
require "observers"
require "other_process"

# The group commands on the host's dialogs and floating toolbars, for any host
# generation, and another program's windows left alone. A test class includes this after HostSim.start and require
# "zyl_vistrel", and defines `expected`: {toolbars: the TOOLBAR_SHAPES that the
# generation counts as floating toolbars}.
module WindowGroupCases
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
    refute_includes Msg.received(HostSim.main_window), Msg::WM_SIZE, "the layout stays as it is"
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
end
