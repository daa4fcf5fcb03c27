/*
 * Answers questions about the host by comparing its major version with fixed thresholds. Each
 * function depends on its argument alone, so it can be called in any order.
 */
#include "core/host_generation.h"

namespace zv {

const wchar_t* viewport_class_name(int version) {
  if (version == 6) return L"AfxFrameOrView70u";
  // Versions below 6 land here too, including the 0 of a version not yet read.
  if (version <= 8) return L"AfxFrameOrView80u";
  if (version <= 16) return L"AfxFrameOrView100u";
  return L"AfxFrameOrView140u";
}

bool has_dock_panes(int version) { return version >= 13; }

bool fits_containers_to_toolbars(int version) { return version >= 13; }

ToolbarClassRule toolbar_class_rule(int version) {
  if (version < 13) return ToolbarClassRule::afx_with_8;
  if (version < 16) return ToolbarClassRule::mini_frame;
  return ToolbarClassRule::mini_frame_without_control_bar;
}

bool uses_dialog_captions(int version) { return version < 16; }
bool has_trays(int version) { return version >= 16; }

bool reverse_lookup_uses_key(int version) { return version > 13; }

}  // namespace zv
