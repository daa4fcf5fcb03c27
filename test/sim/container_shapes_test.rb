require "test_helper"
require "host_kit/win32_constants"
require "host_kit/host"

# The container shapes the toolbar container tests rely on: a thickness of its own,
# and toolbars holding controls that reach past them.
HostSim.start(version: "16.0.1", containers: [
  { toolbars: [true, false], controls: true }, { toolbars: 1, thickness: 40 },
  { toolbars: [true], controls: true }, { toolbars: 0, thickness: 12 },
])

class ContainerShapesTest < Minitest::Test
  include Win32
  H = HostSim

  def thickness(slot)
    left, top, right, bottom = H.window_rect(H.windows[:containers][slot])
    slot < 2 ? bottom - top : right - left
  end

  def test_a_container_keeps_the_thickness_it_is_given
    assert_equal [H::Builders::TOOLBAR_THICKNESS, 40, H::Builders::TOOLBAR_THICKNESS, 12],
                 (0..3).map { |slot| thickness(slot) }
  end

  # Visible, a grandchild of the container, and reaching past the toolbar's far side
  # (further from the main window's edge than the toolbar reaches).
  def test_controls_sit_in_toolbars_and_reach_past_them
    frame = H.main_window
    [0, 2].each do |slot|
      H.windows[:toolbars][slot].each do |toolbar|
        controls = H.direct_children(toolbar)
        assert_equal 1, controls.size
        control = controls.first
        assert_equal [toolbar, H.windows[:containers][slot], frame],
                     [H.parent(control), H.parent(H.parent(control)), H.parent(H.parent(H.parent(control)))]
        assert H.window_style(control, GWL_STYLE) & WS_VISIBLE != 0
        far = slot == 0 ? 3 : 2  # bottom for the top container, right for the left one
        assert_operator H.window_rect(control)[far], :>, H.window_rect(toolbar)[far]
      end
    end
    assert_empty H.direct_children(H.windows[:toolbars][1].first)
  end
end
