// One simulated hour of play through the timer scheduler with random keys and late wakes; the ball's
// motion state and both counts are checked after every delivered event.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "platform/number_text.hpp"
#include "tests/support/headless_match.hpp"

namespace {

using std::chrono::nanoseconds;
using vantorel_test::HeadlessMatch;

constexpr int kHourOfSlices = 230'400;  // one hour of 1/64 s slices
constexpr nanoseconds kHour = std::chrono::hours(1);

// The eight game keys first, then keys the game must ignore, valid codes or not.
constexpr std::array<std::int32_t, 16> kKeys{platform::kVkLeft,
                                             platform::kVkUp,
                                             platform::kVkRight,
                                             platform::kVkDown,
                                             'A',
                                             'W',
                                             'D',
                                             'S',
                                             'Q',
                                             ' ',
                                             13,
                                             0,
                                             255,
                                             -1,
                                             256,
                                             0x7FFFFFFF};
constexpr std::size_t kGameKeyCount = 8;

// What a goal leaves: ball on the conceding team's half, both figures at their start places, no speed.
bool AtGoalReset(const rink::Kavor& k, float ball_left) {
  return k.Ball.Left == ball_left && k.Ball.Top == 3480 && k.RedPlayer.Left == 2040 &&
         k.RedPlayer.Top == 3360 && k.BluePlayer.Left == 10320 && k.BluePlayer.Top == 3360 &&
         k.BallSpeedX == 0 && k.BallSpeedY == 0;
}

// Checks one event's outcome against the state before it; counts goals and the fastest ball seen.
class InvariantChecker {
 public:
  explicit InvariantChecker(const rink::Kavor& kavor)
      : kavor_(kavor),
        blue_(platform::TextToNumber(kavor.BlueS.Text)),
        red_(platform::TextToNumber(kavor.RedS.Text)) {}

  // The first broken rule, described; nothing while all hold.
  std::optional<std::string> Check(const platform::Timer& source) {
    const rink::Kavor& k = kavor_;
    if ((k.BallDirX != 1 && k.BallDirX != -1) || (k.BallDirY != 1 && k.BallDirY != -1)) {
      return "direction not +1/-1: " + std::to_string(k.BallDirX) + ", " + std::to_string(k.BallDirY);
    }
    if (k.BallSpeedX < 0 || k.BallSpeedX > 49 || k.BallSpeedY < 0 || k.BallSpeedY > 59) {
      return "speed out of range: " + std::to_string(k.BallSpeedX) + ", " + std::to_string(k.BallSpeedY);
    }
    const double blue = platform::TextToNumber(k.BlueS.Text);
    const double red = platform::TextToNumber(k.RedS.Text);
    const bool blue_scored = blue == blue_ + 1 && red == red_;
    const bool red_scored = red == red_ + 1 && blue == blue_;
    if (blue != blue_ || red != red_) {
      if (&source != &k.tmrBallMove || !(blue_scored || red_scored)) {
        return "counts went from " + std::to_string(blue_) + ":" + std::to_string(red_) + " to " +
               k.BlueS.Text + ":" + k.RedS.Text;
      }
      if (!AtGoalReset(k, blue_scored ? 3360 : 9360)) {
        return "a goal did not reset the ball, the figures and the speeds";
      }
      ++goals_;
    }
    blue_ = blue;
    red_ = red;
    fastest_x_ = std::max(fastest_x_, k.BallSpeedX);
    fastest_y_ = std::max(fastest_y_, k.BallSpeedY);
    return std::nullopt;
  }

  [[nodiscard]] int goals() const { return goals_; }
  [[nodiscard]] int fastest_x() const { return fastest_x_; }
  [[nodiscard]] int fastest_y() const { return fastest_y_; }

 private:
  const rink::Kavor& kavor_;
  double blue_;
  double red_;
  int goals_ = 0;
  std::int16_t fastest_x_ = 0;
  std::int16_t fastest_y_ = 0;
};

// The keys a player would hold to take a figure towards the ball: its horizontal and vertical key.
void Chase(HeadlessMatch& match, const platform::Box& figure,
           std::array<std::int32_t, 4> left_up_right_down) {
  const rink::Kavor& k = match.kavor();
  const float dx = (k.Ball.Left + k.Ball.Width / 2) - (figure.Left + figure.Width / 2);
  const float dy = (k.Ball.Top + k.Ball.Height / 2) - (figure.Top + figure.Height / 2);
  const auto [left, up, right, down] = left_up_right_down;
  for (const std::int32_t key : left_up_right_down) {
    match.Release(key);
  }
  if (dx < -30) {
    match.Hold(left);
  } else if (dx > 30) {
    match.Hold(right);
  }
  if (dy < -30) {
    match.Hold(up);
  } else if (dy > 30) {
    match.Hold(down);
  }
}

// Mashing: hold, release or tap a random key, now and then.
void Mash(HeadlessMatch& match, std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> any_key(0, kKeys.size() - 1);
  const std::int32_t key = kKeys[any_key(random)];
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
      match.Hold(key);
      break;
    case 1:
      match.Release(key);
      break;
    case 2:
      match.Tap(key);
      break;
    default:
      break;
  }
}

struct SoakResult {
  std::optional<std::string> fault;
  int slices = 0;
  int goals = 0;
  int fastest_x = 0;
  int fastest_y = 0;
};

// Plays at least an hour in phases of ten seconds: both figures chasing the ball, or random mashing of
// every key. One wake in a hundred comes late, as when the desktop stalls.
SoakResult Soak(std::uint32_t seed) {
  HeadlessMatch match;
  InvariantChecker checker(match.kavor());
  SoakResult result;
  match.SetObserver([&](const platform::Timer& source) {
    if (!result.fault) {
      result.fault = checker.Check(source);
    }
  });
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<std::int64_t> stall_ns(1, 250'000'000);
  constexpr int kPhaseSlices = 640;
  bool chasing = true;
  while ((result.slices < kHourOfSlices || match.now() < kHour) && !result.fault) {
    if (result.slices % kPhaseSlices == 0) {
      chasing = percent(random) < 60;
      for (std::size_t i = 0; i < kGameKeyCount; ++i) {
        match.Release(kKeys[i]);
      }
    }
    if (chasing) {
      Chase(match, match.kavor().BluePlayer,
            {platform::kVkLeft, platform::kVkUp, platform::kVkRight, platform::kVkDown});
      Chase(match, match.kavor().RedPlayer, {'A', 'W', 'D', 'S'});
    }
    Mash(match, random);
    if (percent(random) == 0) {
      match.WakeAt(match.now() + nanoseconds(stall_ns(random)));
    }
    match.RunFor(platform::kShortestTimerPeriod);
    ++result.slices;
  }
  result.goals = checker.goals();
  result.fastest_x = checker.fastest_x();
  result.fastest_y = checker.fastest_y();
  return result;
}

class MatchSoak : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MatchSoak, AnHourOfRandomPlayKeepsEveryInvariant) {
  const std::uint32_t seed = GetParam();
  const SoakResult result = Soak(seed);
  std::ostringstream where;
  where << "seed " << seed << ", slice " << result.slices;
  ASSERT_FALSE(result.fault) << *result.fault << " (" << where.str() << ")";
  EXPECT_GE(result.slices, kHourOfSlices);
  // The run only proves something if it saw many goals and the ball at both speed limits.
  EXPECT_GT(result.goals, 50) << where.str();
  EXPECT_EQ(result.fastest_x, 49) << where.str();
  EXPECT_EQ(result.fastest_y, 59) << where.str();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchSoak, testing::Values(1U, 20261227U));

}  // namespace
