require "test_helper"
require "host"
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
end
