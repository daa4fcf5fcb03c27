require "zyl_insides"
require "observers"

# What start-up records of the host's windows, for any host generation. A test class
# includes this after HostSim.start and require "zyl_vistrel", and defines `expected`
# (a Hash overriding the defaults below).
module DiscoveryCases
  CAPTIONS = ["Model Info", "Entity Info", "Materials", "Components", "Styles", "Layers",
              "Outliner", "Scenes", "Shadow Settings", "Fog", "Match Photo", "Soften Edges",
              "Instructor"].freeze

  def found
    @found ||= HostSim::Probe.discover_host_windows
  end

  def windows
    HostSim.windows
  end

  def test_main_window_viewport_and_menu
    assert_equal windows.fetch(:main_window), found[:main_window]
    assert_equal windows.fetch(:view), found[:viewport]
    assert_equal HostSim.get_menu(windows[:main_window]), found[:menu_bar]
    assert found[:menu_bar_present]
    assert_equal Process.pid, found[:process_id]
    assert_equal expected.fetch(:view_class), HostSim.class_name(found[:viewport])
  end

  def test_bars
    containers = windows.fetch(:containers)
    recorded = containers.first(4)
    assert_equal recorded + [nil] * (4 - recorded.size), found[:toolbar_containers]
    assert_equal expected.fetch(:dock_pane_count), found[:dock_pane_count]
    extra = expected.fetch(:extra_dock_panes) { 0 }
    assert_equal containers[4, extra].to_a + [nil] * (4 - extra), found[:extra_dock_panes]
    assert_equal windows[:status_bar], found[:status_bar]
    assert_equal windows[:scenes_bar], found[:scenes_bar]
    assert_equal windows[:scenes_tabs], found[:scenes_tabs]
  end

  def test_dialog_captions
    captions = expected.fetch(:localized_captions)
    assert_equal(captions.empty? ? [] : CAPTIONS, found[:dialog_captions])
    assert_equal captions, found[:localized_dialog_captions]
  end

  def test_container_fill
    assert_equal windows[:main_window], found[:main_window], "discovered first: the toolbar test needs it"
    windows.fetch(:containers).first(4).each_with_index do |container, i|
      filled = HostSim::Probe.is_container_filled(container)
      assert_equal expected.fetch(:filled)[i], filled, "container #{i + 1}"
    end
  end

  # The library hooked what it found: the main window and the viewport raise events.
  def test_the_library_hooked_the_main_window_and_the_viewport
    observer = Observers::Recorder.new(:hooks, :swo_on_viewport_size, :swo_on_menu_bar_changed)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    Observers.clear
    HostSim.send_message(windows[:view], Msg::WM_SIZE, 0, Msg.point(320, 240))
    main = windows[:main_window]
    menu = HostSim.get_menu(main)
    HostSim.set_menu(main, nil)
    HostSim.set_menu(main, menu)
    events = Observers.events(:hooks)
    assert_equal [:swo_on_viewport_size, [320, 240]], events.first
    assert_equal [[false], [true]], events.select { |e, _| e == :swo_on_menu_bar_changed }.map(&:last)
  ensure
    Zyl::Vistrel::Sketchup.remove_observer(observer)
  end
end
