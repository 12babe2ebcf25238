// Collusion: the eight contact zones of each figure, their band limits and tie-breaks, Blue then Red.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/key_state.hpp"
#include "tests/support/kavor_probe.hpp"

namespace {

// Checks what one call of Collusion makes of the ball's direction and speed. RunOnce sets the
// three places and the whole Motion, makes the call and reads the Motion back, so no table case
// depends on an earlier one. The repeated-contact test leaves RunOnce out on purpose, because
// there the speed has to carry over from call to call. The sweep at the end compares Collusion
// with a separate model: ExpectedZone turns the offset between ball and figure into a zone number,
// and AfterZone turns that number into the Motion expected from rest.
struct Motion {
  std::int16_t dir_x = 1, dir_y = 1, speed_x = 0, speed_y = 0;
  friend bool operator==(const Motion&, const Motion&) = default;
};

// GoogleTest finds this operator by argument-dependent lookup when it prints a failed comparison,
// so it has to stay in the same namespace as Motion.
std::ostream& operator<<(std::ostream& out, const Motion& m) {
  return out << "dir " << m.dir_x << "," << m.dir_y << " speed " << m.speed_x << "," << m.speed_y;
}

struct Place {
  float left, top;
};

// With the ball at its own start place, 6120, neither figure reaches it: Red's right edge is at
// 2040 + 465 = 2505, and the ball's right edge is at 6120 + 255 = 6375, far left of Blue.
constexpr Place kBlueStart{10320, 3360};
constexpr Place kRedStart{2040, 3360};

class CollusionTest : public ::testing::Test {
 protected:
  void SetUp() override { kavor_.Load(); }

  // One run of Collusion with the figures and the ball at the given places, from the given motion.
  Motion RunOnce(Place blue, Place red, Place ball, Motion before) {
    kavor_.BluePlayer.Move(blue.left, blue.top);
    kavor_.RedPlayer.Move(red.left, red.top);
    kavor_.Ball.Move(ball.left, ball.top);
    // The old speed decides whether a side contact raises it, so all four values are written
    // before the call and nothing is left over from the previous case.
    Set(before);
    rink::KavorProbe::Collusion(kavor_);
    return Get();
  }

  void Set(Motion m) {
    kavor_.BallDirX = m.dir_x;
    kavor_.BallDirY = m.dir_y;
    kavor_.BallSpeedX = m.speed_x;
    kavor_.BallSpeedY = m.speed_y;
  }
  // The braces refuse a narrowing conversion, so this stops compiling if one of the ball's fields
  // becomes wider than std::int16_t.
  [[nodiscard]] Motion Get() const {
    return {kavor_.BallDirX, kavor_.BallDirY, kavor_.BallSpeedX, kavor_.BallSpeedY};
  }

  // Members are initialised in declaration order, so keys_ has to stand before kavor_, which takes
  // it in its constructor.
  platform::KeyState keys_;
  rink::Kavor kavor_{keys_};
};

TEST_F(CollusionTest, Cases) {
  struct Case {
    const char* name = nullptr;
    Place blue{}, red{}, ball{};
    Motion before, after;
  };
  // Each zone leaves some speed behind when it starts from 0, so a case that goes from rest to
  // rest proves that no zone acted. Cases that start with a direction of -1 show that the zone
  // sets the direction rather than finding it already right.
  const Motion rest{};
  // clang-format off
  const Case cases[] = {
      //    BluePlayer      RedPlayer       Ball            before              after
      {"start places",
            kBlueStart,     kRedStart,      {6120, 3480},   rest,               rest},
      {"Red's right side, 15 twips inside the ball",
            kBlueStart,     {5670, 3360},   {6120, 3480},   rest,               {1, 1, 10, 0}},
      {"Red just not touching",
            kBlueStart,     {5640, 3360},   {6120, 3480},   rest,               rest},
      {"Red's right edge 135 inside the ball",
            kBlueStart,     {5790, 3360},   {6120, 3480},   rest,               rest},
      {"ball's right edge on Blue's left edge",
            kBlueStart,     kRedStart,      {10065, 3500},  rest,               rest},
      {"one twip inside Blue's left edge",
            kBlueStart,     kRedStart,      {10066, 3500},  rest,               {-1, 1, 10, 0}},
      {"exactly 121 inside: out of the band",
            kBlueStart,     kRedStart,      {10186, 3500},  rest,               rest},
      {"120 inside: left side",
            kBlueStart,     kRedStart,      {10185, 3500},  rest,               {-1, 1, 10, 0}},
      {"top-left corner inside the left side: the corner acts",
            kBlueStart,     kRedStart,      {10100, 3100},  {1, 1, 45, 12},     {-1, -1, 30, 30}},
      {"left side only",
            kBlueStart,     kRedStart,      {10100, 3300},  {1, 1, 12, 7},      {-1, 1, 22, 7}},
      {"top-right corner",
            kBlueStart,     kRedStart,      {10700, 3100},  rest,               {1, -1, 30, 30}},
      {"bottom-left corner",
            kBlueStart,     kRedStart,      {10100, 3900},  rest,               {-1, 1, 30, 30}},
      {"bottom-right corner",
            kBlueStart,     kRedStart,      {10700, 3900},  {-1, -1, 49, 59},   {1, 1, 30, 30}},
      {"overlap of 135 x 15 in no band",
            kBlueStart,     kRedStart,      {10200, 3000},  rest,               rest},
      {"inside the figure's middle",
            kBlueStart,     kRedStart,      {10400, 3500},  rest,               rest},
      {"top from 0",
            kBlueStart,     kRedStart,      {10400, 3100},  rest,               {1, -1, 0, 20}},
      {"top from 30",
            kBlueStart,     kRedStart,      {10400, 3100},  {1, 1, 0, 30},      {1, -1, 0, 50}},
      {"top from 40: no raise",
            kBlueStart,     kRedStart,      {10400, 3100},  {1, 1, 0, 40},      {1, -1, 0, 40}},
      {"bottom from 39",
            kBlueStart,     kRedStart,      {10400, 3900},  {1, -1, 0, 39},     {1, 1, 0, 59}},
      {"right side from 39",
            kBlueStart,     kRedStart,      {10700, 3500},  {-1, 1, 39, 0},     {1, 1, 49, 0}},
      {"right side from 40: no raise",
            kBlueStart,     kRedStart,      {10700, 3500},  {-1, 1, 40, 0},     {1, 1, 40, 0}},
      // Band limits, one twip either side.
      {"bottom edge 225 below the figure's top: out of the top band",
            kBlueStart,     kRedStart,      {10400, 3210},  rest,               rest},
      {"bottom edge 224 below the figure's top",
            kBlueStart,     kRedStart,      {10400, 3209},  rest,               {1, -1, 0, 20}},
      {"bottom edge on the figure's top",
            kBlueStart,     kRedStart,      {10400, 2985},  rest,               rest},
      {"bottom edge 1 below the figure's top",
            kBlueStart,     kRedStart,      {10400, 2986},  rest,               {1, -1, 0, 20}},
      {"top edge 225 above the figure's bottom",
            kBlueStart,     kRedStart,      {10400, 3810},  rest,               rest},
      {"top edge 224 above the figure's bottom",
            kBlueStart,     kRedStart,      {10400, 3811},  rest,               {1, 1, 0, 20}},
      {"top edge on the figure's bottom",
            kBlueStart,     kRedStart,      {10400, 4035},  rest,               rest},
      {"top edge 1 above the figure's bottom",
            kBlueStart,     kRedStart,      {10400, 4034},  {1, -1, 0, 0},      {1, 1, 0, 20}},
      {"left edge 121 inside the figure's right edge",
            kBlueStart,     kRedStart,      {10664, 3500},  rest,               rest},
      {"left edge 120 inside the figure's right edge",
            kBlueStart,     kRedStart,      {10665, 3500},  {-1, 1, 0, 0},      {1, 1, 10, 0}},
      {"left edge on the figure's right edge",
            kBlueStart,     kRedStart,      {10785, 3500},  {-1, 1, 0, 0},      {-1, 1, 0, 0}},
      {"left edge 1 inside the figure's right edge",
            kBlueStart,     kRedStart,      {10784, 3500},  {-1, 1, 0, 0},      {1, 1, 10, 0}},
      {"left edges equal: not within the width",
            kBlueStart,     kRedStart,      {10320, 3100},  rest,               rest},
      {"right edges equal: not within the width",
            kBlueStart,     kRedStart,      {10530, 3100},  rest,               rest},
      // Both figures in one run: Blue first, Red on what Blue left.
      {"Blue's top-left corner, Red's right side",
            {6200, 3300},   {5600, 2900},   {6000, 3000},   {1, 1, 5, 5},       {1, -1, 40, 30}},
      {"Blue's right side, Red's left side, from 29",
            {5600, 2900},   {6200, 2900},   {6000, 3000},   {1, 1, 29, 0},      {-1, 1, 49, 0}},
      {"Blue's right side, Red's left side, from 30",
            {5600, 2900},   {6200, 2900},   {6000, 3000},   {1, 1, 30, 0},      {-1, 1, 40, 0}},
      {"both top zones, from 19",
            {5900, 3300},   {5950, 3250},   {6000, 3000},   {1, 1, 0, 19},      {1, -1, 0, 59}},
      {"Blue's left side, Red's bottom-right corner",
            {6200, 2900},   {5600, 2500},   {6000, 3000},   rest,               {1, 1, 30, 30}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // EXPECT_EQ does not leave the loop, so the remaining cases still run after a failure and the
    // trace tells which one failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOnce(c.blue, c.red, c.ball, c.before), c.after);
  }
}

// Red's right edge is at 5670 + 465 = 6135, 15 twips inside the ball's left edge at 6120, so each
// call meets the same right side zone.
TEST_F(CollusionTest, RepeatedContactRaisesUntilForty) {
  kavor_.RedPlayer.Move(5670, 3360);
  // A raise of 10 happens only while the speed is below 40: 30 still becomes 40, and the fifth
  // call leaves 40 as it is.
  const std::int16_t expected[] = {10, 20, 30, 40, 40};
  for (const std::int16_t speed : expected) {
    rink::KavorProbe::Collusion(kavor_);
    EXPECT_EQ(kavor_.BallSpeedX, speed);
  }
  EXPECT_EQ(kavor_.BallSpeedY, 0);
}

// The zone map for the layout's sizes, with dx = ball Left - figure Left and dy = ball Top - figure Top.
int ExpectedZone(int dx, int dy) {
  // Both limits are excluded, so in(dx, -255, -134) accepts -254 to -135.
  const auto in = [](int v, int low, int high) { return low < v && v < high; };
  // The limits follow from a ball 255 wide and a figure 465 wide. On the left the ball's right
  // edge is 1 to 120 inside: -254 + 255 = 1 and -135 + 255 = 120. The middle column needs the ball
  // strictly within the width, up to 465 - 255 = 210, and the right column has its left edge 1 to
  // 120 inside, 345 to 464.
  const int column = in(dx, -255, -134) ? 0 : in(dx, 0, 210) ? 2 : in(dx, 344, 465) ? 4 : -1;
  // With heights of 375 and 675 the outer rows are overlaps of 1 to 224 twips. An overlap of
  // exactly 225, at dy -150 or 450, already belongs to the side row, so its limits are included.
  const int row = in(dy, -375, -150) ? 0 : (dy >= -150 && dy <= 450) ? 1 : in(dy, 450, 675) ? 2 : -1;
  // The value -1 marks a gap between bands or a place outside them; returning here also keeps it
  // from being used as an index.
  if (column < 0 || row < 0) {
    return 0;
  }
  // Columns 1 and 3 are never selected and only keep the picture of the figure readable. The 0 in
  // the centre is the ball inside the figure's middle, where nothing acts.
  constexpr int kMap[3][5] = {{1, 0, 7, 0, 2}, {6, 0, 0, 0, 5}, {3, 0, 8, 0, 4}};
  return kMap[row][column];
}

// What each zone makes of the rest state 1, 1, 0, 0.
Motion AfterZone(int zone) {
  // These results hold only for a start from rest. Corners put both speeds at 30 whatever they
  // were, while sides add 10 to the horizontal speed and top and bottom add 20 to the vertical
  // one, leaving the other speed alone.
  switch (zone) {
    case 1:
      return {-1, -1, 30, 30};
    case 2:
      return {1, -1, 30, 30};
    case 3:
      return {-1, 1, 30, 30};
    case 4:
      return {1, 1, 30, 30};
    case 5:
      return {1, 1, 10, 0};
    case 6:
      return {-1, 1, 10, 0};
    case 7:
      return {1, -1, 0, 20};
    case 8:
      return {1, 1, 0, 20};
    default:
      return {};
  }
}

// Every place of the ball around each figure in turn, the other figure far away.
TEST_F(CollusionTest, ZoneMapTwipByTwip) {
  constexpr Place kFigure{5000, 3000};
  // Far enough that the second figure stays out of reach for the whole sweep, so a mismatch
  // belongs to the figure named in the trace.
  constexpr Place kAway{-20000, -20000};
  for (const bool blue : {true, false}) {
    SCOPED_TRACE(blue ? "BluePlayer" : "RedPlayer");
    int mismatches = 0;
    // The sweep goes 15 twips beyond the outermost limits on every side, -255 and 465 across, -375
    // and 675 down, so it also covers places with no contact.
    for (int dx = -270; dx <= 480; ++dx) {
      for (int dy = -390; dy <= 690; ++dy) {
        const Place ball{kFigure.left + static_cast<float>(dx), kFigure.top + static_cast<float>(dy)};
        const Motion got = blue ? RunOnce(kFigure, kAway, ball, {}) : RunOnce(kAway, kFigure, ball, {});
        const Motion want = AfterZone(ExpectedZone(dx, dy));
        // Every mismatch is counted but only the first ten are printed, since a shifted limit
        // could otherwise produce hundreds of messages.
        if (!(got == want) && ++mismatches <= 10) {
          ADD_FAILURE() << "dx " << dx << " dy " << dy << ": " << got << ", expected " << want;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

}  // namespace
