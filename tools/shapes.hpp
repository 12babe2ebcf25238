// Filled shapes for drawing by hand in pixel coordinates: a pixel belongs to a shape when its centre does.
// Coordinates are pixel edges: pixel (x, y) is the square x..x+1, y..y+1.
#pragma once

#include <initializer_list>
#include <vector>

namespace tools {

struct Point {
  double x;
  double y;
};

class Shape {
 public:
  virtual ~Shape() = default;
  [[nodiscard]] virtual bool Covers(double x, double y) const = 0;
};

class Polygon final : public Shape {
 public:
  Polygon(std::initializer_list<Point> corners) : corners_(corners) {}
  [[nodiscard]] bool Covers(double x, double y) const override;

 private:
  std::vector<Point> corners_;
};

class Oval final : public Shape {
 public:
  // The oval that just fits the box left..right, top..bottom.
  Oval(double left, double top, double right, double bottom)
      : cx_((left + right) / 2), cy_((top + bottom) / 2), rx_((right - left) / 2), ry_((bottom - top) / 2) {}
  [[nodiscard]] bool Covers(double x, double y) const override;

 private:
  double cx_;
  double cy_;
  double rx_;
  double ry_;
};

// Every point within `radius` of the segment from `from` to `to`: a stroke with round ends.
class Stroke final : public Shape {
 public:
  Stroke(Point from, Point to, double radius) : from_(from), to_(to), radius_(radius) {}
  [[nodiscard]] bool Covers(double x, double y) const override;

 private:
  Point from_;
  Point to_;
  double radius_;
};

}  // namespace tools
