require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "zyl_insides"
require "observers"

HostSim.start(version: "17.3.116", containers: [1, 1, 0, 0])
require "zyl_vistrel"

# The instruments of the memory benchmark: the process's counters, the count of what the
# library takes and gives back at its imports, and the native message cycles. A count
# that stayed at zero would let the benchmark report no leak for any library.
class ProcessCountersTest < Minitest::Test
  include Win32
  H = HostSim
  C = HostSim::Counters
  S = Zyl::Vistrel::Sketchup
  SWP_SILENT = 0x1803

  def self.watch
    @missing ||= C.watch_library("zyl_vistrel.so")
  end

  def setup
    assert_equal [], self.class.watch, "every counted import is found"
    Observers.clear
  end

  def change(&block)
    before = C.library_calls
    block.call
    C.library_calls.map { |k, v| [k, v - before[k]] }.to_h.reject { |k, v| v.zero? && k != :timers_pending }
  end

  def test_memory_counters_read_the_process
    memory = C.memory
    assert_operator memory[:working_set], :>, 1_000_000
    assert_operator memory[:pagefile], :>, 1_000_000
    assert_kind_of Integer, memory[:private_bytes] # 0 under Wine
    gui = C.gui_resources # nil where the system counts no objects (Wine)
    assert(gui.nil? || (gui.size == 2 && gui[1].positive?), gui.inspect)
    assert_raises(ArgumentError) { C.watch_library("no_such_module.dll") }
  end

  def test_brushes_and_device_contexts_are_counted_as_the_library_takes_and_gives_them_back
    assert_equal({ brushes_made: 2, brushes_deleted: 2, dcs_taken: 2, dcs_released: 2, timers_pending: 0 },
                 change { [true, false].each { |state| S.switch_full_screen(state) } })
    window = H.create_test_window("CountedWindow", WS_POPUP, 0, nil, 0, 0, 50, 50)
    host_brush = H.class_brush(window)
    assert_equal({ brushes_made: 3, brushes_deleted: 2, dcs_taken: 3, dcs_released: 3, timers_pending: 0 },
                 change { 3.times { |i| Zyl::Vistrel::Window.set_background_color(window, [i, 0, 0]) } })
    refute_equal host_brush, H.class_brush(window)
    assert_equal [H.class_brush(window)], C.library_brushes
    assert_equal 0x12, H.brush_color(host_brush) & 0xFF, "the host's own brush is left alone"
  ensure
    H.destroy_window(window) if window
  end

  def test_timers_are_counted_until_killed
    tally = Observers::Recorder.new(:tally, :swo_on_toolbar_container_visibility_changed)
    S.add_observer(tally)
    container = H.windows[:containers].first
    flip = ->(flag) { [[container, Win32::WM_WINDOWPOSCHANGED, 0, [:window_pos, SWP_SILENT | flag]]] }
    assert_equal({ timers_started: 1, timers_pending: 1 },
                 change { assert_equal 1, H::Load.send_cycle(flip.call(SWP_HIDEWINDOW), 1) })
    assert_equal({ timers_killed: 1, timers_pending: -1 }, change { H.pump(40) })
    assert_equal [[:swo_on_toolbar_container_visibility_changed, [1, false]]], Observers.events(:tally)
  ensure
    H::Load.send_cycle(flip.call(SWP_SHOWWINDOW), 1) # as it was
    H.pump(40)
    S.remove_observer(tally)
  end

  def test_send_cycle_sends_the_list_in_order_with_what_each_lparam_carries
    recorder = Observers::Recorder.new(:all, :swo_on_size_move, :swo_on_viewport_border_changed,
                                       :swo_on_status_bar_visibility_changed)
    S.add_observer(recorder)
    main = H.main_window
    left, top, right, bottom = H.window_rect(main)
    cycle = [[main, Win32::WM_SIZING, 8, :rect],
             [H.view, Win32::WM_STYLECHANGED, Win32::GWL_EXSTYLE, [:style, Win32::WS_EX_CLIENTEDGE, 0]],
             [H.windows[:status_bar], Win32::WM_WINDOWPOSCHANGED, 0,
              [:window_pos, SWP_SILENT | SWP_HIDEWINDOW]]]
    assert_equal 6, H::Load.send_cycle(cycle, 2)
    one = [[:swo_on_size_move, [left, top, right - left, bottom - top]],
           [:swo_on_viewport_border_changed, [false]], [:swo_on_status_bar_visibility_changed, [false]]]
    assert_equal one * 2, Observers.events(:all)
    assert_raises(ArgumentError) { H::Load.send_cycle([[main, 1, 2]], 1) }
    assert_raises(TypeError) { H::Load.send_cycle([[main, "x", 0, 0]], 1) }
  ensure
    S.remove_observer(recorder)
  end

  def test_subclass_over_goes_over_the_window_procedure_once_and_passes_every_message_on
    window = H.create_test_window("CountedWindow", WS_POPUP, 0, nil, 0, 0, 50, 50)
    own = H.window_procedure(window)
    assert_equal true, H::Load.subclass_over(window)
    assert_equal false, H::Load.subclass_over(window)
    refute_equal own, H.window_procedure(window)
    H.clear_messages(window)
    H.send_message(window, 0x0407, 1, 2)
    assert_equal [[0x0407, 1, 2]], H.messages(window)
  ensure
    H.destroy_window(window) if window
  end
end
