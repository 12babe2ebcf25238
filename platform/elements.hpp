// The element kinds a window is built from, and the operations handlers use on them.
// Geometry is in twips (15 to a pixel), single precision, x right and y down from the client area's
// top-left corner. A read gives the last value set, whatever the element's visibility or place.
// Two elements compare equal when every value is equal (NaN never is, -0 and +0 are).
#pragma once

#include <cstdint>
#include <string>

#include "platform/color.hpp"

namespace platform {

// The desktop's window-text colour in the standard scheme: what lines and outlines use by default.
inline constexpr Color kWindowText{0, 0, 0};

// The pictures a window's layout can name; the platform carries their bytes.
enum class Picture : std::uint8_t { None, Rink, BlueFigure, RedFigure };

// Raises `Timer` every `Interval` milliseconds (or as often as the platform allows) while enabled.
struct Timer {
  std::int32_t Interval = 0;  // milliseconds
  bool Enabled = true;
  friend bool operator==(const Timer&, const Timer&) = default;
};

// Anything placed by a rectangle: `Left`, `Top`, `Width`, `Height` in twips.
struct Box {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool Visible = true;
  bool Enabled = true;
  friend bool operator==(const Box&, const Box&) = default;

  // The three forms of Move: the given values change together, the rest stay.
  void Move(float left) { Left = left; }
  void Move(float left, float top) {
    Left = left;
    Top = top;
  }
  void Move(float left, float top, float width, float height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
};

// A push button; in a layout it may serve only as a rectangle.
struct Button : Box {};

enum class Alignment : std::uint8_t { Left, Right, Centre };

// A single-line text field with a sunken border.
struct TextField : Box {
  std::string Text;
  platform::Alignment Alignment = platform::Alignment::Left;
  friend bool operator==(const TextField&, const TextField&) = default;
};

// A picture without a border; with `Stretch` the picture fills the box, each axis by itself.
struct PictureElement : Box {
  platform::Picture Picture = platform::Picture::None;
  bool Stretch = false;
  friend bool operator==(const PictureElement&, const PictureElement&) = default;
};

// The one shape a layout uses, and so the one the desktop draws.
enum class ShapeKind : std::uint8_t { Circle };
enum class FillStyle : std::uint8_t { Transparent, Solid };

// A geometric shape: a circle as wide as the box's smaller side, centred in the box.
struct ShapeElement : Box {
  ShapeKind Shape = ShapeKind::Circle;
  platform::FillStyle FillStyle = platform::FillStyle::Transparent;
  friend bool operator==(const ShapeElement&, const ShapeElement&) = default;
};

// A solid line 1 pixel wide from (`X1`, `Y1`) to (`X2`, `Y2`), both ends included.
struct Line {
  float X1 = 0;
  float Y1 = 0;
  float X2 = 0;
  float Y2 = 0;
  Color BorderColor = kWindowText;
  bool Visible = true;
  friend bool operator==(const Line&, const Line&) = default;
};

}  // namespace platform
