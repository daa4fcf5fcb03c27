# The host's scene tabs as the bar tests read them: the model's page at a tab and the
# tab control's selection. A test that includes this keeps the host's tab control in
# @tabs.
require "host_kit/win32_constants"

module SceneTabs
  # The model's page of the tab at index.
  def page(index)
    ::Sketchup.active_model.pages[index]
  end

  # The index of the selected tab, as the tab control answers it (-1: none).
  def selection
    HostSim.send_message(@tabs, Win32::TCM_GETCURSEL, 0, 0)
  end
end
