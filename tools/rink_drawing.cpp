// Draws the rink picture: the mottled ice, the centre line with the strips beside it and the centre ring.
#include "tools/rink_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "tools/tiny_random.hpp"

namespace tools {

namespace {

constexpr Color Grey(int level) {
  const auto v = static_cast<std::uint8_t>(level);
  return Color{v, v, v};
}

constexpr Color kIceLight{160, 160, 164};
constexpr Color kIceDark = Grey(153);
constexpr Color kFringe = Grey(150);
constexpr Color kWhite = Grey(255);
constexpr Color kWhiteFleckCool = Grey(248);
constexpr Color kWhiteFleckWarm{255, 251, 240};
constexpr Color kLineLeftEdge = Grey(215);
constexpr Color kLineRightEdge = Grey(192);
constexpr Color kLineCoreDim = Grey(204);
constexpr Color kLineEdgeDim = Grey(178);
// The ring's soft edge, from the ice side towards its white.
constexpr std::array<int, 9> kRingEdgeGreys = {178, 192, 203, 204, 215, 221, 227, 234, 241};

constexpr std::uint64_t kSeed = 0x5EED0001;

// Column ranges of the centre line and the strips beside it (pixels, both ends included).
constexpr int kLeftStripFirst = 405;
constexpr int kLeftEdgeFirst = 409;
constexpr int kCoreFirst = 412;
constexpr int kCoreLast = 420;
constexpr int kRightEdgeLast = 423;
constexpr int kRightStripLast = 427;
constexpr int kDimRows = 2;  // the line's top rows are dimmer

constexpr int kIceDarkPercent = 25;
constexpr int kWhiteFleckPercent = 3;  // of the white pixels, for each of the two fleck colours
constexpr double kFringeReach = 4.0;   // pixels outside the ring

// An ellipse in pixel-edge coordinates: pixel (x, y) is the square x..x+1, y..y+1.
struct Ellipse {
  double cx;
  double cy;
  double rx;
  double ry;

  // Above 1 outside, below 1 inside; sampled at the pixel's centre.
  [[nodiscard]] double Reach(int x, int y) const {
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return std::sqrt(dx * dx + dy * dy);
  }
  // Distance in pixels from the pixel's centre to the ellipse, along the ray from the centre.
  [[nodiscard]] double RayDistance(int x, int y) const {
    const double length = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    const double reach = Reach(x, y);
    return std::abs(length - length / reach);
  }
  // Angle of the pixel seen from the centre: 0 to the right, pi/2 downwards.
  [[nodiscard]] double Angle(int x, int y) const { return std::atan2(y + 0.5 - cy, x + 0.5 - cx); }
};

// Outer edge spans x 292-543, y 167-327; the hole x 301-531, y 175-320.
constexpr Ellipse kRingOuter{418.0, 247.5, 126.0, 80.5};
constexpr Ellipse kRingHole{416.5, 248.0, 115.5, 73.0};

// Width of the ring's soft edge (pixels): one pixel at the left, wider towards the right and the top,
// where the stroke is thicker.
double OuterSoftWidth(double angle) {
  const double right = std::max(0.0, std::cos(angle));
  const double top = std::max(0.0, -std::sin(angle));
  return 1.0 + 1.6 * right * right + 0.6 * top * top;
}
double InnerSoftWidth(double angle) {
  const double right = std::max(0.0, std::cos(angle));
  const double top = std::max(0.0, -std::sin(angle));
  return 1.0 + 1.4 * right * right + 0.4 * top * top;
}

Color SoftGrey(double depth, double width) {
  const double share = std::clamp(depth / width, 0.0, 1.0);
  const double level = 178.0 + share * (241.0 - 178.0);
  const int* nearest = std::min_element(kRingEdgeGreys.begin(), kRingEdgeGreys.end(), [&](int a, int b) {
    return std::abs(a - level) < std::abs(b - level);
  });
  return Grey(*nearest);
}

int Brightness(const Color& c) {
  return c.r + c.g + c.b;
}

RgbImage DrawIce(TinyRandom& random) {
  RgbImage ice(kRinkWidth, kRinkHeight, kIceLight);
  const long target = static_cast<long>(kRinkWidth) * kRinkHeight * kIceDarkPercent / 100;
  long dark = 0;
  // Dark blocks of 2-4 by 2-4 pixels fall anywhere, overlapping into irregular flecks; a block at a
  // border keeps at least two of its columns and rows inside.
  while (dark < target) {
    const int w = random.Between(2, 4);
    const int h = random.Between(2, 4);
    const int left = random.Between(2 - w, kRinkWidth - 2);
    const int top = random.Between(2 - h, kRinkHeight - 2);
    for (int y = std::max(top, 0); y < std::min(top + h, kRinkHeight); ++y) {
      for (int x = std::max(left, 0); x < std::min(left + w, kRinkWidth); ++x) {
        if (ice.at(x, y) == kIceLight) {
          ice.at(x, y) = kIceDark;
          ++dark;
        }
      }
    }
  }
  return ice;
}

Color WhiteWithFlecks(TinyRandom& random) {
  const int roll = random.Between(0, 99);
  if (roll < kWhiteFleckPercent) {
    return kWhiteFleckCool;
  }
  if (roll < 2 * kWhiteFleckPercent) {
    return kWhiteFleckWarm;
  }
  return kWhite;
}

// The centre line's colour in column x, or the ice's own pixel outside the line.
Color LineColour(int x, int y, const Color& ice, TinyRandom& random) {
  if (x >= kCoreFirst && x <= kCoreLast) {
    return y < kDimRows ? kLineCoreDim : WhiteWithFlecks(random);
  }
  if (x >= kLeftEdgeFirst && x < kCoreFirst) {
    return y < kDimRows ? kLineEdgeDim : kLineLeftEdge;
  }
  if (x > kCoreLast && x <= kRightEdgeLast) {
    return y < kDimRows ? kLineEdgeDim : kLineRightEdge;
  }
  // The strips beside the line lose the ice's lighter grey.
  if (x >= kLeftStripFirst && x < kLeftEdgeFirst) {
    return ice == kIceLight ? kFringe : ice;
  }
  if (x > kRightEdgeLast && x <= kRightStripLast) {
    return kIceDark;
  }
  return ice;
}

bool InRingStroke(int x, int y) {
  return kRingOuter.Reach(x, y) < 1.0 && kRingHole.Reach(x, y) >= 1.0;
}

Color RingColour(int x, int y, TinyRandom& random) {
  const double outer_depth = kRingOuter.RayDistance(x, y);
  const double inner_depth = kRingHole.RayDistance(x, y);
  const double outer_soft = OuterSoftWidth(kRingOuter.Angle(x, y));
  const double inner_soft = InnerSoftWidth(kRingHole.Angle(x, y));
  if (outer_depth <= outer_soft) {
    return SoftGrey(outer_depth, outer_soft);
  }
  if (inner_depth <= inner_soft) {
    return SoftGrey(inner_depth, inner_soft);
  }
  return WhiteWithFlecks(random);
}

// Just outside the ring, on either side, the lighter ice turns darker here and there.
bool InRingFringe(int x, int y) {
  if (kRingOuter.Reach(x, y) >= 1.0) {
    return kRingOuter.RayDistance(x, y) <= kFringeReach;
  }
  return kRingHole.Reach(x, y) < 1.0 && kRingHole.RayDistance(x, y) <= kFringeReach;
}

}  // namespace

RgbImage DrawRink() {
  TinyRandom random(kSeed);
  RgbImage rink = DrawIce(random);
  for (int y = 0; y < kRinkHeight; ++y) {
    for (int x = 0; x < kRinkWidth; ++x) {
      Color& pixel = rink.at(x, y);
      if (InRingFringe(x, y) && pixel == kIceLight && random.Chance(30)) {
        pixel = kFringe;
      }
      const Color line = LineColour(x, y, pixel, random);
      // Where the line crosses the ring the two whites merge: the lighter of the two shows.
      pixel = line;
      if (InRingStroke(x, y)) {
        const Color ring = RingColour(x, y, random);
        if (Brightness(ring) > Brightness(pixel)) {
          pixel = ring;
        }
      }
    }
  }
  return rink;
}

}  // namespace tools
