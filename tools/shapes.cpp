// Filled shapes for drawing by hand in pixel coordinates: a pixel belongs to a shape when its centre does.
#include "tools/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace tools {

bool Polygon::Covers(double x, double y) const {
  // Even-odd rule: count the edges a ray to the right crosses.
  bool inside = false;
  for (std::size_t i = 0, j = corners_.size() - 1; i < corners_.size(); j = i++) {
    const Point& a = corners_[i];
    const Point& b = corners_[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool Oval::Covers(double x, double y) const {
  const double dx = (x - cx_) / rx_;
  const double dy = (y - cy_) / ry_;
  return dx * dx + dy * dy < 1.0;
}

bool Stroke::Covers(double x, double y) const {
  const double vx = to_.x - from_.x;
  const double vy = to_.y - from_.y;
  const double length_squared = vx * vx + vy * vy;
  const double t = length_squared == 0.0
                       ? 0.0
                       : std::clamp(((x - from_.x) * vx + (y - from_.y) * vy) / length_squared, 0.0, 1.0);
  return std::hypot(x - (from_.x + t * vx), y - (from_.y + t * vy)) < radius_;
}

}  // namespace tools
