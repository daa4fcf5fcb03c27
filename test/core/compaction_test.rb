require "test_helper"
require "host_kit/host"
require "observers"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# The library keeps Ruby values of its own (the host's classes, the observers): a
# compacting collector must not move them away under it.
class CompactionTest < Minitest::Test
  def compact_everything
    skip "this Ruby does not compact" unless GC.respond_to?(:verify_compaction_references)
    # Ruby 3.3 renamed double_heap to expand_heap (and warns about the old name).
    keywords = GC.method(:verify_compaction_references).parameters.map(&:last)
    grow = keywords.include?(:expand_heap) ? :expand_heap : :double_heap
    3.times { GC.verify_compaction_references(toward: :empty, grow => true) }
  end

  def test_the_host_classes_and_the_observers_survive_compaction
    observer = Observers::Recorder.new(:o, :swo_on_viewport_size)
    Zyl::Vistrel::Sketchup.add_observer(observer)
    window = HostSim.create_test_window("CompactionTest", 0x10CF0000, 0, nil, 0, 0, 100, 100)
    compact_everything
    Zyl::Vistrel::Window.set_background_color(window, Sketchup::Color.new(4, 5, 6))
    assert_equal 0x060504, HostSim.brush_color(HostSim.class_brush(window))
    Zyl::Vistrel::Window.set_background_color(window, [1, 2, 3])
    assert_equal 0x030201, HostSim.brush_color(HostSim.class_brush(window))
    HostSim.send_message(HostSim.view, Win32::WM_SIZE, 0, HostSim::Input.point(30, 40))
    assert_equal [[:swo_on_viewport_size, [30, 40]]], Observers.events(:o)
  end
end
