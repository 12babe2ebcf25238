// Ball-figure contact: a figure touching the ball near one of its edges drives the ball off.
#include "rink/kavor.hpp"

namespace rink {
namespace {

constexpr float kBandDepthX = 121;  // twips inside a figure's left and right edges
constexpr float kBandDepthY = 225;  // twips inside its top and bottom edges
constexpr std::int16_t kCornerSpeed = 30;
constexpr std::int16_t kRaiseLimit = 40;
constexpr std::int16_t kRaiseX = 10;
constexpr std::int16_t kRaiseY = 20;

struct Edges {
  float left, top, right, bottom;
};

Edges EdgesOf(const platform::Box& box) {
  return {box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
}

// The far band limits come from Left + Width - depth as one expression, rounded once at the end.
float FarBandLimit(float origin, float size, float depth) {
  return static_cast<float>(static_cast<double>(origin) + static_cast<double>(size) -
                            static_cast<double>(depth));
}

struct Motion {
  std::int16_t& dir_x;
  std::int16_t& dir_y;
  std::int16_t& speed_x;
  std::int16_t& speed_y;
};

void Corner(Motion m, std::int16_t dir_x, std::int16_t dir_y) {
  m.dir_x = dir_x;
  m.dir_y = dir_y;
  m.speed_x = kCornerSpeed;
  m.speed_y = kCornerSpeed;
}

void Side(std::int16_t& dir, std::int16_t& speed, std::int16_t new_dir, std::int16_t raise) {
  dir = new_dir;
  if (speed < kRaiseLimit) {
    speed = static_cast<std::int16_t>(speed + raise);
  }
}

// Tries the eight zones in order for one figure; the first that holds acts.
void TestFigure(const Edges& b, const platform::Box& figure, Motion m) {
  const Edges f = EdgesOf(figure);
  const bool left_band = b.right > f.left && b.right < f.left + kBandDepthX;
  const bool right_band = b.left < f.right && b.left > FarBandLimit(figure.Left, figure.Width, kBandDepthX);
  const bool top_band = b.bottom > f.top && b.bottom < f.top + kBandDepthY;
  const bool bottom_band = b.top < f.bottom && b.top > FarBandLimit(figure.Top, figure.Height, kBandDepthY);
  const bool overlaps_vertically = b.bottom > f.top && b.top < f.bottom;
  const bool within_width = b.left > f.left && b.right < f.right;

  if (left_band && top_band) {
    Corner(m, -1, -1);
  } else if (right_band && top_band) {
    Corner(m, 1, -1);
  } else if (left_band && bottom_band) {
    Corner(m, -1, 1);
  } else if (right_band && bottom_band) {
    Corner(m, 1, 1);
  } else if (right_band && overlaps_vertically) {
    Side(m.dir_x, m.speed_x, 1, kRaiseX);
  } else if (left_band && overlaps_vertically) {
    Side(m.dir_x, m.speed_x, -1, kRaiseX);
  } else if (within_width && top_band) {
    Side(m.dir_y, m.speed_y, -1, kRaiseY);
  } else if (within_width && bottom_band) {
    Side(m.dir_y, m.speed_y, 1, kRaiseY);
  }
}

}  // namespace

void Kavor::Collusion() {
  const Edges ball = EdgesOf(Ball);
  const Motion motion{BallDirX, BallDirY, BallSpeedX, BallSpeedY};
  // Blue always first; Red's test works on what Blue's left.
  TestFigure(ball, BluePlayer, motion);
  TestFigure(ball, RedPlayer, motion);
}

void Kavor::tmrPLayerLimits_Timer() {
  Collusion();
}

}  // namespace rink
