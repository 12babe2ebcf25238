// Twips to pixels, clipped in floating point.
#include "desktop/pixel_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double ToPixels(float twips) {
  return static_cast<double>(twips) / kTwipsPerPixel;
}

// Cuts the parameter range [t0, t1] of p + t·d to the half-plane d·t <= q (Liang-Barsky step).
bool CutRange(double d, double q, double& t0, double& t1) {
  // A line parallel to the edge never crosses it, so with no crossing to divide by, it is kept or
  // dropped whole.
  if (d == 0) {
    return q >= 0;
  }
  const double t = q / d;
  // As t grows, a negative d carries the line into the half-plane and so raises t0; a positive one
  // carries it out and lowers t1.
  if (d < 0) {
    t0 = std::max(t0, t);
  } else {
    t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

}  // namespace

// Halves go to the even pixel in the default rounding mode: 22.5 twips are 1.5 pixels and become
// 2, and 37.5 are 2.5 and become 2 as well.
PixelBox PixelBoxOf(const Box& box) {
  return {std::nearbyint(ToPixels(box.Left)), std::nearbyint(ToPixels(box.Top)),
          std::nearbyint(ToPixels(box.Width)), std::nearbyint(ToPixels(box.Height))};
}

PixelRect ClientOf(const Form& form) {
  // Far larger than any window, so the client area is clipped by nothing but itself.
  return ClipBox(
      PixelBoxOf(Box{.Left = 0, .Top = 0, .Width = form.ClientWidth(), .Height = form.ClientHeight()}),
      PixelRect{0, 0, 1 << 15, 1 << 15});
}

PixelRect ClipBox(const PixelBox& box, const PixelRect& bounds) {
  // The box's value stands first in each max and min: they return their first argument when NaN
  // makes the comparison false, so NaN reaches the test below.
  const double left = std::max(box.left, static_cast<double>(bounds.x));
  const double top = std::max(box.top, static_cast<double>(bounds.y));
  const double right = std::min(box.left + box.width, static_cast<double>(bounds.x + bounds.w));
  const double bottom = std::min(box.top + box.height, static_cast<double>(bounds.y + bounds.h));
  // Written so that NaN fails the test: only a real, non-empty overlap passes.
  if (!(left < right && top < bottom)) {
    return {};
  }
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  if (left >= right || top >= bottom) {
    return {};
  }
  return {left, top, right - left, bottom - top};
}

PixelRect Unite(const PixelRect& a, const PixelRect& b) {
  // Without this, an empty {0, 0, 0, 0} would stretch the result to the top-left corner.
  if (a.Empty()) {
    return b;
  }
  if (b.Empty()) {
    return a;
  }
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

std::optional<std::array<int, 4>> ClipLine(const Line& line, const PixelRect& bounds) {
  // Floor, not rounding: 29 twips lie in pixel 1, though 1.93 would round to 2.
  const double x1 = std::floor(ToPixels(line.X1));
  const double y1 = std::floor(ToPixels(line.Y1));
  const double dx = std::floor(ToPixels(line.X2)) - x1;
  const double dy = std::floor(ToPixels(line.Y2)) - y1;
  const double min_x = bounds.x - 1;
  const double min_y = bounds.y - 1;
  const double max_x = bounds.x + bounds.w;
  const double max_y = bounds.y + bounds.h;
  double t0 = 0;
  double t1 = 1;
  // NaN end points fail every cut; the last test also turns NaN away.
  if (!(CutRange(-dx, x1 - min_x, t0, t1) && CutRange(dx, max_x - x1, t0, t1) &&
        CutRange(-dy, y1 - min_y, t0, t1) && CutRange(dy, max_y - y1, t0, t1)) ||
      !(t0 <= t1)) {
    return std::nullopt;
  }
  const auto at = [](double start, double delta, double t) {
    return static_cast<int>(std::nearbyint(start + delta * t));
  };
  // With 20 x 20 bounds at 0, 0, a line from pixel (-10, 5) to (30, 5) gets t0 = 9/40 and t1 =
  // 30/40, so its ends become (-1, 5) and (20, 5).
  return std::array<int, 4>{at(x1, dx, t0), at(y1, dy, t0), at(x1, dx, t1), at(y1, dy, t1)};
}

PixelRect FootprintOf(const Box& box, const PixelRect& bounds) {
  return ClipBox(PixelBoxOf(box), bounds);
}

PixelRect FootprintOf(const Line& line, const PixelRect& bounds) {
  const auto ends = ClipLine(line, bounds);
  if (!ends) {
    return {};
  }
  const auto [x1, y1, x2, y2] = *ends;
  // Both ends are pixels the line covers, hence the + 1: a level line is one pixel high, not
  // empty. Intersect then takes off the one-pixel margin ClipLine leaves.
  const PixelRect around{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
  return Intersect(around, bounds);
}

}  // namespace platform
