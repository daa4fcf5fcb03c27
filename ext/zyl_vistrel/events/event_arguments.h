// The arguments that key and pointer events carry, read from a message the same way by
// every hook that raises them.
#pragma once

#include "core/platform.h"
#include "events/event_names.h"

namespace zv {

// Pointer positions: the low and high halves of lParam read as signed 16-bit values
// (client coordinates, negative beyond the left or top edge).
inline int low_signed(LPARAM lparam) { return static_cast<short>(LOWORD(lparam)); }
inline int high_signed(LPARAM lparam) { return static_cast<short>(HIWORD(lparam)); }

// The virtual-key code of a key message: the low 32 bits of wParam.
inline int key_code(WPARAM wparam) { return static_cast<int>(static_cast<uint32_t>(wparam)); }

// Whether a WM_KEYDOWN repeats a key already down (bit 30 of lParam).
inline bool is_key_repeat(LPARAM lparam) { return (lparam & (1 << 30)) != 0; }

// Makes the key names' Strings, once, at start-up after the key name table is filled.
void make_key_arguments();

// A key's name as a frozen UTF-8 String (the same one every time: delivery copies it for
// each observer), or its code as an Integer when it has no name. Allocates nothing.
VALUE key_argument(int vk);

// Raises a key event to the observers with (key name or code, code). Returns whether the
// host should go on with the message.
bool raise_key_event(Event event, int vk);

// Raises a pointer event with (x, y); returns whether the host should go on.
bool raise_point_event(Event event, int x, int y);

}  // namespace zv
