// Twips to screen pixels for drawing: 15 twips to a pixel, with every clip done in floating point
// before anything becomes an int, so elements far outside the window never overflow.
#pragma once

#include <array>
#include <optional>

#include "platform/elements.hpp"
#include "platform/form.hpp"

namespace platform {

inline constexpr double kTwipsPerPixel = 15;

// A rectangle of whole pixels, x right and y down from the client area's top-left pixel.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  [[nodiscard]] bool Empty() const { return w <= 0 || h <= 0; }
  [[nodiscard]] bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A box in pixels before clipping. Its left and top edges snap to the nearest pixel edge and its size
// is rounded by itself, so an element keeps its pixel size wherever it stands.
struct PixelBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

PixelBox PixelBoxOf(const Box& box);

// The form's client area in pixels, from its size in twips.
PixelRect ClientOf(const Form& form);

// The whole pixels of `box` inside `bounds`; empty when none (also for NaN or infinite geometry).
PixelRect ClipBox(const PixelBox& box, const PixelRect& bounds);

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
PixelRect Unite(const PixelRect& a, const PixelRect& b);

// A line's end points as pixels (the pixel each end point's twip lies in), cut to the part inside
// `bounds` grown by one pixel. Nothing when the line misses it.
std::optional<std::array<int, 4>> ClipLine(const Line& line, const PixelRect& bounds);

// The pixels an element can touch, clipped to `bounds`: its box, or the box around a line's ends.
PixelRect FootprintOf(const Box& box, const PixelRect& bounds);
PixelRect FootprintOf(const Line& line, const PixelRect& bounds);

}  // namespace platform
