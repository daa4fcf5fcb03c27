require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start
require "zyl_vistrel"

# The one-shot timer registry, through the simulator's link of the library's code.
class TimersTest < Minitest::Test
  P = HostSim::Probe

  def setup
    HostSim.pump(0)
    P.timer_firings.clear
  end

  def test_a_timer_fires_once_with_its_values
    id = P.arm_timer(10, [7, true, nil, false])
    refute_equal 0, id
    assert_equal 1, P.pending_timer_count
    HostSim.pump(60)
    assert_equal [[id, [7, true, nil, false]]], P.timer_firings
    assert_equal 0, P.pending_timer_count
  end

  # Nothing the registry holds is seen by the collector: it takes immediates only.
  def test_only_immediate_values_are_taken
    ["text", Object.new, 2**70, [1], :"dynamic#{rand(1000)}".to_s.to_sym].each do |value|
      assert_equal 0, P.arm_timer(10, [1, value]), value.inspect
    end
    assert_equal 0, P.arm_timer(10, [1, 2, 3, 4, 5]), "more values than a timer carries"
    assert_equal 0, P.pending_timer_count
  end

  def test_a_cancelled_timer_never_acts
    kept = P.arm_timer(10, [1])
    cancelled = P.arm_timer(10, [2])
    P.cancel_timer(cancelled)
    P.cancel_timer(cancelled)
    P.cancel_timer(0)
    HostSim.pump(60)
    assert_equal [[kept, [1]]], P.timer_firings
  end

  # The registry forgets a timer before its action runs: the action may arm a timer that
  # the window system gives the same id (Windows does; here the probes' timers are given
  # ids that come back, the one killed last first), and that one must stay pending.
  def test_an_action_may_arm_a_timer_that_gets_its_id
    assert HostSim::WindowsAnswers.reuse_timer_ids("zyl_insides.so")
    first = P.arm_rearming_timer(10, [3])
    HostSim.pump(80)
    assert_equal [[first, [3]], [first, [3]]], P.timer_firings, "the second timer had the first one's id"
    assert_equal 0, P.pending_timer_count
  end
end
