require "stringio"

# Every command and query of the Sketchup module, and what each answers for a host
# without one of its windows, for the tests of the host's windows destroyed while
# hooked. Include in a test class that includes EventTriggers.
module HostWindowCalls
  # Every command and query of the Sketchup module (the per-window observer functions
  # on a window of their own), with arguments that would change something.
  CALLS = [
    [:get_main_window], [:get_menu_bar], [:get_viewport], [:get_executable_path],
    [:get_viewport_rect], [:get_viewport_origin], [:get_viewport_size], [:get_viewport_center],
    [:find_window_by_caption, HostSim::MAIN_FRAME_CAPTION], [:is_full_screen?],
    [:switch_full_screen, true], [:switch_full_screen, false, 1], [:is_menu_bar_set?],
    [:set_menu_bar, false], [:set_menu_bar, true], [:is_viewport_border_set?],
    [:set_viewport_border, false], [:set_viewport_border, true], [:refresh],
    [:is_status_bar_visible?], [:show_status_bar, false], [:show_status_bar, true, false],
    [:is_scenes_bar_visible?], [:is_scenes_bar_filled?], [:is_scenes_bar_empty?],
    [:show_scenes_bar, false], [:show_scenes_bar, true], [:activate_scenes_bar_tab, 1],
    [:is_toolbar_container_visible?, 1], [:is_toolbar_container_hidden?, 1],
    [:is_toolbar_container_filled?, 1], [:is_toolbar_container_empty?, 1],
    [:show_toolbar_container, 1, false], [:show_toolbar_container, 1, true],
    [:show_toolbar_container, 6, true], [:show_dialogs, false], [:show_dialogs, true],
    [:close_dialogs], [:show_trays, false], [:show_trays, true], [:close_trays],
    [:show_toolbars, false], [:show_toolbars, true], [:close_toolbars],
  ].freeze

  # What a host without the window answers, by the window destroyed.
  MISSING = {
    view: {
      [:get_viewport] => nil, [:get_viewport_rect] => [0, 0, 0, 0], [:get_viewport_origin] => [0, 0],
      [:get_viewport_size] => [0, 0], [:get_viewport_center] => [0, 0], [:is_viewport_border_set?] => false,
      [:set_viewport_border, false] => false, [:set_viewport_border, true] => false,
    },
    scenes_bar: {
      [:is_scenes_bar_visible?] => false, [:is_scenes_bar_filled?] => false, [:is_scenes_bar_empty?] => true,
      [:show_scenes_bar, false] => false, [:show_scenes_bar, true] => false, [:activate_scenes_bar_tab, 1] => false,
    },
    status_bar: {
      [:is_status_bar_visible?] => false, [:show_status_bar, false] => false, [:show_status_bar, true, false] => true,
    },
    container1: {
      [:is_toolbar_container_visible?, 1] => false, [:is_toolbar_container_hidden?, 1] => true,
      [:is_toolbar_container_filled?, 1] => false, [:is_toolbar_container_empty?, 1] => true,
      [:show_toolbar_container, 1, false] => false, [:show_toolbar_container, 1, true] => false,
    },
    main_window: {
      [:get_main_window] => nil, [:get_menu_bar] => nil, [:is_menu_bar_set?] => false,
      [:set_menu_bar, false] => false, [:set_menu_bar, true] => false, [:show_toolbar_container, 6, true] => false,
      [:find_window_by_caption, HostSim::MAIN_FRAME_CAPTION] => nil, [:switch_full_screen, true] => false,
      [:switch_full_screen, false, 1] => false, [:is_full_screen?] => false, [:refresh] => false,
    },
  }.freeze

  # Runs every call; the answers by call.
  def every_call
    CALLS.map { |call| [call, sketchup.public_send(*call)] }.to_h
  end

  # Runs every call, and the per-window observer functions on a window of their own:
  # the calls of the destroyed windows' roles answer as MISSING says, and nothing was
  # reported on $stderr.
  def assert_as_missing(destroyed, label)
    answers = every_call
    window = HostSim.create_test_window("ObservedWindow", 0x8000_0000, 0, nil, 0, 0, 100, 100)
    assert_equal true, sketchup.set_window_observer(window, Object.new)
    assert_equal true, sketchup.unset_window_observer(window)
    HostSim.destroy_window(window)
    destroyed.each do |role|
      MISSING.fetch(role).each do |call, answer|
        assert answer == answers.fetch(call),
               "#{label}: #{call.inspect} gave #{answers[call].inspect}, not #{answer.inspect}"
      end
    end
    assert_equal "", $stderr.string, label
  end
end
