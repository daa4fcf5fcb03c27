require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start(version: "16.1.2")
require "zyl_vistrel"

# What the host's version decides, through the simulator's link of the library's code
# (the same start-up step, run again for each version string).
class HostVersionTest < Minitest::Test
  GENERATIONS = {
    # version string => [host_version, viewport class, dock panes, dialog captions,
    #                    trays, reverse lookup, toolbar rule]
    "6.4.112" => [6, "AfxFrameOrView70u", false, true, false, :index, :afx_with_8],
    "7.1.6859" => [7, "AfxFrameOrView80u", false, true, false, :index, :afx_with_8],
    "8.0.5" => [8, "AfxFrameOrView80u", false, true, false, :index, :afx_with_8],
    "9.0.1" => [9, "AfxFrameOrView100u", false, true, false, :index, :afx_with_8],
    "12.0.1" => [12, "AfxFrameOrView100u", false, true, false, :index, :afx_with_8],
    "13.0.1" => [13, "AfxFrameOrView100u", true, true, false, :index, :mini_frame],
    "15.3.331" => [15, "AfxFrameOrView100u", true, true, false, :key, :mini_frame],
    "16.1.2" => [16, "AfxFrameOrView100u", true, false, true, :key, :mini_frame_without_control_bar],
    "17.3.116" => [17, "AfxFrameOrView140u", true, false, true, :key, :mini_frame_without_control_bar],
    "24.0.484" => [24, "AfxFrameOrView140u", true, false, true, :key, :mini_frame_without_control_bar],
    "beta 18" => [0, "AfxFrameOrView80u", false, true, false, :index, :afx_with_8],
    "" => [0, "AfxFrameOrView80u", false, true, false, :index, :afx_with_8],
  }.freeze
  FIELDS = %i[host_version viewport_class dock_panes dialog_captions trays reverse_lookup toolbar_rule].freeze

  def teardown
    HostSim.configure(version: "16.1.2")
  end

  def test_each_generation
    GENERATIONS.each do |version, expected|
      HostSim.configure(version: version)
      found = HostSim::Probe.init_host_cache
      assert_equal FIELDS.zip(expected).to_h, found.slice(*FIELDS), version.inspect
    end
  end

  def test_the_host_classes_are_cached
    found = HostSim::Probe.init_host_cache
    assert_same ::Sketchup, found[:sketchup]
    assert_same ::Sketchup::Color, found[:color]
    assert_same ::LanguageHandler, found[:language_handler]
  end

  def test_a_version_out_of_range_raises_rubys_range_error
    HostSim.configure(version: "99999999999.1")
    assert_raises(RangeError) { HostSim::Probe.init_host_cache }
  end
end
