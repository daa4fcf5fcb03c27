# The group commands on the host's dialogs and floating toolbars on hosts of
# generations 12 and 15, which switch their own dialogs with one toggle, and 17, which
# has none (WINDOW_GROUP_HOSTS).
# host-kit-table: 12.0.3 15.3.331 17.3.116
require "test_helper"
require "host"
require "observers"

# Each entry's host: how it starts (start), what its window groups hold (expected: see
# WindowGroupCases and HostDialogToggleCases), whether it has the dialog toggle
# (dialog_toggle) and the checks of its own (the flags that name them below).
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
require "window_group_cases"
require "host_dialog_toggle_cases"

class WindowGroupsTest < Minitest::Test
  include WindowGroupCases
  include HostDialogToggleCases if WINDOW_GROUP_HOST.fetch(:dialog_toggle)

  def expected
    WINDOW_GROUP_HOST.fetch(:expected)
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
      dialogs.each { |d| assert_equal 2, Msg.received(d).count(WM_SHOWWINDOW) }
      assert_equal 0, HostSim.toggles
    end

    # This host has no tray dock panes: the main frame is laid out again only for what
    # is docked in it.
    def test_floating_trays_leave_the_main_frames_layout_alone
      floating = HostSim.create_floating_tray
      assert_equal 1, sketchup.show_trays(false)
      assert_equal 1, sketchup.show_trays(true)
      refute_includes Msg.received(HostSim.main_window), Msg::WM_SIZE

      docked = HostSim.create_docked_tray
      assert_equal 2, sketchup.show_trays(false)
      refute visible?(floating[:frame])
      refute visible?(docked[:tray])
      assert_includes Msg.received(HostSim.main_window), Msg::WM_SIZE
      assert_equal 2, sketchup.show_trays(true)
    end
  end
end
