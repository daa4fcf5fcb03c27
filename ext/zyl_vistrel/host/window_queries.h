// Small questions about any window that every folder asks: its class name, whether the
// host's process owns it, and how many tabs a tab control holds.
#pragma once

#include "core/platform.h"

namespace zv {

// A window's class name, read once. Class names are at most 256 characters; the null
// handle, or a window that is gone, gives the empty name.
struct ClassName {
  wchar_t text[257] = L"";
  explicit ClassName(HWND window);
  bool begins_with(const wchar_t* prefix) const;
  bool contains(const wchar_t* part) const;
};

// Whether the window belongs to the host process (false for the null handle).
bool is_host_process_window(HWND window);

// The number of tabs of a tab control (TCM_GETITEMCOUNT); 0 for the null handle.
int tab_count(HWND tabs);

}  // namespace zv
