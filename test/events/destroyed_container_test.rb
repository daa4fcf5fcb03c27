require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"
require "observers"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# A toolbar container destroyed while its fill check is pending: the check is
# cancelled with it, so no event comes for a container that is gone.
class DestroyedContainerTest < Minitest::Test
  include Win32
  S = Zyl::Vistrel::Sketchup
  EVENTS = %i[swo_on_toolbar_container_emptied swo_on_toolbar_container_filled].freeze

  def setup
    @observer = Observers::Recorder.new(:o, *EVENTS)
    S.add_observer(@observer)
    Observers.clear
  end

  def teardown
    S.remove_observer(@observer)
  end

  # Its toolbars hidden by style alone, then a size with no height: the hint that starts
  # the check for "emptied".
  def hint_emptied(slot)
    HostSim.windows[:toolbars][slot].each do |toolbar|
      HostSim.set_window_style(toolbar, GWL_STYLE, HostSim.window_style(toolbar, GWL_STYLE) & ~WS_VISIBLE)
    end
    HostSim.send_message(HostSim.windows[:containers][slot], Win32::WM_SIZE, 0, HostSim::Input.point(900, 0))
  end

  def test_a_pending_check_goes_with_its_container
    hint_emptied(2)
    HostSim.pump(60)
    assert_equal [[:swo_on_toolbar_container_emptied, [3]]], Observers.events(:o), "the check a hint starts"

    Observers.clear
    hint_emptied(0)
    HostSim.destroy_window(HostSim.windows[:containers][0])
    HostSim.pump(60)
    assert_empty Observers.events(:o)
    assert_equal false, S.is_toolbar_container_filled?(1)
  end
end
