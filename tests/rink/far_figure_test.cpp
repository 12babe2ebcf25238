// A figure driven for a long time in one direction, far past where single precision stops counting every
// twip: the match plays on, and the next goal brings the figure back to its start place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/headless_match.hpp"

namespace {

using vantorel_test::HeadlessMatch;

constexpr float kExactLimit = 16'777'216;   // 2^24 twips: beyond it a float no longer holds every whole twip
constexpr float kStallPoint = 536'870'912;  // 2^29 twips: from here a 30-twip step rounds away to nothing

enum class Team : std::uint8_t { Blue, Red };
enum class Axis : std::uint8_t { X, Y };

struct FarDrive {
  std::string name;
  Team team;  // whose figure is driven away
  std::int32_t key;
  Axis axis;
  // Where the drive begins: the start place, or where an earlier drive of 30 twips a tick would have
  // taken the figure (a fast-forward: the whole way to the stall takes 16.8 million ticks).
  std::optional<float> start;
  int ticks;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FarDrive& drive, std::ostream* out) {
  *out << drive.name;
}

const FarDrive kDrives[] = {
    {"BlueRightFromItsStartPlace", Team::Blue, platform::kVkRight, Axis::X, std::nullopt, 1'200'000},
    {"RedLeftFromItsStartPlace", Team::Red, 'A', Axis::X, std::nullopt, 1'200'000},
    {"BlueUpAcrossTheExactLimit", Team::Blue, platform::kVkUp, Axis::Y, -kExactLimit + 3000, 1'000'000},
    {"RedDownAcrossTheExactLimit", Team::Red, 'S', Axis::Y, kExactLimit - 3000, 1'000'000},
    {"BlueRightIntoTheStall", Team::Blue, platform::kVkRight, Axis::X, kStallPoint - 6400, 10'000},
    {"RedUpIntoTheStall", Team::Red, 'W', Axis::Y, -kStallPoint + 6400, 10'000},
};

class FarFigure : public testing::TestWithParam<FarDrive> {};

float& Coordinate(platform::Box& figure, Axis axis) {
  return axis == Axis::X ? figure.Left : figure.Top;
}

TEST_P(FarFigure, MatchPlaysOnAndTheNextGoalBringsItBack) {
  const FarDrive& drive = GetParam();
  HeadlessMatch match;
  rink::Kavor& k = match.kavor();
  platform::PictureElement& far = drive.team == Team::Blue ? k.BluePlayer : k.RedPlayer;
  const float start_left = far.Left;
  const float start_top = far.Top;
  const float sign = (drive.key == platform::kVkRight || drive.key == 'S') ? 1.0F : -1.0F;

  float& coordinate = Coordinate(far, drive.axis);
  coordinate = drive.start.value_or(coordinate);
  const float from = coordinate;
  match.Hold(drive.key);
  float previous = coordinate;
  for (int tick = 0; tick < drive.ticks; ++tick) {
    match.RunTicks(1);
    // It never turns back and never becomes infinite or NaN.
    ASSERT_TRUE(std::isfinite(coordinate)) << "tick " << tick;
    ASSERT_GE(sign * (coordinate - previous), 0) << "tick " << tick;
    previous = coordinate;
  }
  EXPECT_GT(std::fabs(coordinate), std::fabs(from));
  if (drive.ticks >= 1'000'000) {
    EXPECT_GT(std::fabs(coordinate), 2 * kExactLimit);
  } else {
    EXPECT_EQ(coordinate, sign * kStallPoint);
  }

  // The other team plays on alone: its figure walks the resting ball into the far figure's goal.
  const std::int32_t towards_goal = drive.team == Team::Blue ? 'D' : platform::kVkLeft;
  const std::string& count = drive.team == Team::Blue ? k.RedS.Text : k.BlueS.Text;
  match.Hold(towards_goal);
  for (int tick = 0; tick < 64 * 60 && count == "0"; ++tick) {
    match.RunTicks(1);
  }
  ASSERT_EQ(count, "1");
  EXPECT_EQ(far.Left, start_left);
  EXPECT_EQ(far.Top, start_top);
}

INSTANTIATE_TEST_SUITE_P(Drives, FarFigure, testing::ValuesIn(kDrives),
                         [](const testing::TestParamInfo<FarDrive>& info) { return info.param.name; });

}  // namespace
