// One small owner per Win32 graphics resource kind: each gives back what it holds on
// every path out of its scope. Hold them only in frames that cannot raise to Ruby.
#pragma once

#include "core/platform.h"

namespace zv {

// A brush of the caller's own making: deleted unless released to a new owner.
class UniqueBrush {
 public:
  explicit UniqueBrush(HBRUSH brush) : brush_(brush) {}
  ~UniqueBrush() {
    if (brush_) DeleteObject(brush_);
  }
  UniqueBrush(const UniqueBrush&) = delete;
  UniqueBrush& operator=(const UniqueBrush&) = delete;

  HBRUSH get() const { return brush_; }
  // Hands the brush over (for example to a window class); this holder forgets it.
  HBRUSH release() {
    HBRUSH brush = brush_;
    brush_ = nullptr;
    return brush;
  }

 private:
  HBRUSH brush_;
};

// A window's device context from GetDC, released with ReleaseDC.
class UniqueWindowDc {
 public:
  explicit UniqueWindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~UniqueWindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  UniqueWindowDc(const UniqueWindowDc&) = delete;
  UniqueWindowDc& operator=(const UniqueWindowDc&) = delete;

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace zv
