// One rectangle of a window's pixels, read through the MIT shared-memory extension: the X server
// copies straight into our memory, with no encoding, so the bench can poll often without loading it.
#pragma once

#include <X11/Xlib.h>
// clang-format off
#include <X11/extensions/XShm.h>
// clang-format on

#include <cstdint>
#include <span>
#include <vector>

namespace vantorel_bench {

class ShmCapture {
 public:
  // A capture of `width` x `height` pixels on a 24-bit true-colour screen; throws std::runtime_error
  // if the display offers no shared memory or another pixel layout.
  ShmCapture(Display* display, int width, int height);
  ShmCapture(const ShmCapture&) = delete;
  ShmCapture& operator=(const ShmCapture&) = delete;
  ShmCapture(ShmCapture&&) = delete;
  ShmCapture& operator=(ShmCapture&&) = delete;
  ~ShmCapture();

  // Reads the window's pixels from (x, y) of the window; false when the X server refuses (the window
  // is gone, unmapped or smaller than the rectangle).
  bool Grab(Window window, int x, int y);
  // Row `y` of the last grab: 0x00RRGGBB pixels.
  [[nodiscard]] std::span<const std::uint32_t> Row(int y) const;
  // The last grab as 0xRRGGBB pixels, row by row; and whether it shows exactly such pixels.
  [[nodiscard]] std::vector<std::uint32_t> Pixels() const;
  [[nodiscard]] bool Shows(std::span<const std::uint32_t> pixels) const;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  Display* display_;
  int width_;
  int height_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

}  // namespace vantorel_bench
