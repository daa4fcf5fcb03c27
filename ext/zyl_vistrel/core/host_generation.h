// Every rule that changed between host generations, asked by meaning. The version
// numbers stand here and nowhere else.
#pragma once

namespace zv {

// The window class of the host's 3D view.
const wchar_t* viewport_class_name(int version);

// From 13 the main window's bars are dock panes (up to eight), a ribbon status bar and
// a status-bar-class scenes bar; before, control bars (up to four) and two
// status-bar-class windows.
bool has_dock_panes(int version);

// From 13 a toolbar container keeps its size when shown or hidden (a dock pane): the
// library fits it to its toolbars, or flattens it, itself.
bool fits_containers_to_toolbars(int version);

// How a floating toolbar's window class is recognised.
enum class ToolbarClassRule {
  afx_with_8,                      // before 13: contains "Afx:" and ":8:"
  mini_frame,                      // 13 to 15: begins with "Afx:MiniFrame:"
  mini_frame_without_control_bar,  // from 16: a mini frame whose first child is no control bar
};
ToolbarClassRule toolbar_class_rule(int version);

// Before 16 the host's own dialogs are recognised by their localized captions and
// toggled as a group; from 16 they stand alone and the tray commands work instead.
bool uses_dialog_captions(int version);
bool has_trays(int version);

// Which Hash method turns a localized text back into its English key: `key` after 13,
// `index` up to 13.
bool reverse_lookup_uses_key(int version);

}  // namespace zv
