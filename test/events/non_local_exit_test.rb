require "test_helper"
require "host_kit/host"
require "observers"
require "stringio"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# A throw, a break or a proc's return from inside an observer cannot leave through the
# window procedure: it is stopped there, reported on $stderr, and delivery goes on.
class NonLocalExitTest < Minitest::Test
  include CapturedStderr
  S = Zyl::Vistrel::Sketchup
  REPORT = "Zyl::Vistrel: a non-local exit (throw, break or return) was stopped at a window procedure\n".freeze

  def setup
    @view = HostSim.view
    @after = Observers::Recorder.new(:after, :swp_on_lbutton_down)
    Observers.clear
    HostSim.clear_messages(@view)
  end

  def teardown
    S.remove_observer(@jumper) if @jumper
    S.remove_observer(@after)
  end

  # Registers an observer whose swp_on_lbutton_down runs `jump`, then the one after it.
  def click_with(jump)
    @jumper = Object.new
    @jumper.define_singleton_method(:swp_on_lbutton_down) { |*| jump.call }
    S.add_observer(@jumper)
    S.add_observer(@after)
    HostSim.send_message(@view, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 4))
  end

  def assert_contained(label)
    assert_equal REPORT, $stderr.string, label
    assert_equal [[:swp_on_lbutton_down, [3, 4]]], Observers.events(:after), "#{label}: the next observer"
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(@view).map(&:first), "#{label}: the host got the message"
  end

  def test_a_throw_is_stopped_at_the_window_procedure
    caught = catch(:away) do
      click_with(-> { throw :away, :jumped })
      :stayed
    end
    assert_equal :stayed, caught
    assert_contained("throw")
  end

  # The block's own method is still running when the observer calls the block, so its
  # break is a real jump to that method's caller, across the window procedure.
  def click_breaking(&block)
    click_with(block)
    :after_click
  end

  def test_a_break_from_a_block_is_stopped_at_the_window_procedure
    assert_equal :after_click, click_breaking { break :broke }
    assert_contained("break")
  end

  def returning_proc_then_click
    click_with(proc { return :returned })
    :after_click
  end

  def test_a_proc_return_is_stopped_at_the_window_procedure
    assert_equal :after_click, returning_proc_then_click
    assert_contained("return")
  end

  def test_an_exception_is_still_reported_with_its_message
    click_with(-> { raise ArgumentError, "plain failure" })
    assert_match(/\Aplain failure\n/, $stderr.string)
    assert_equal [[:swp_on_lbutton_down, [3, 4]]], Observers.events(:after)
  end
end
