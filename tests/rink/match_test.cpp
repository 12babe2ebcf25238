// The road of one goal through the scheduler and the scripted keyboard: Red drives the ball into
// Blue's goal while Blue stands aside.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/headless_match.hpp"

namespace {

using namespace std::chrono_literals;

struct Snapshot {
  std::string red_score, blue_score;
  float ball_left, ball_top;
  float red_left, red_top, blue_left, blue_top;
};

TEST(Match, RedDrivesTheBallIntoBluesGoal) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();

  // Blue steps up, out of the ball's way along y 3480-3855.
  match.Hold(platform::kVkUp);
  match.RunTicks(50);
  match.Release(platform::kVkUp);
  ASSERT_EQ(kavor.BluePlayer.Top, 3360 - 50 * 30);

  // Red holds D until its count changes; the state right after that ball tick is kept.
  std::optional<Snapshot> after_goal;
  bool touched = false;
  match.SetObserver([&](const platform::Timer& timer) {
    touched = touched || kavor.BallSpeedX > 0;
    if (!after_goal && kavor.RedS.Text != "0") {
      EXPECT_EQ(&timer, &kavor.tmrBallMove);
      after_goal =
          Snapshot{kavor.RedS.Text,      kavor.BlueS.Text,    kavor.Ball.Left,       kavor.Ball.Top,
                   kavor.RedPlayer.Left, kavor.RedPlayer.Top, kavor.BluePlayer.Left, kavor.BluePlayer.Top};
      match.Release('D');
    }
  });
  match.Hold('D');
  match.RunFor(30s);

  ASSERT_TRUE(touched);
  ASSERT_TRUE(after_goal.has_value()) << "no goal; ball at " << kavor.Ball.Left << "," << kavor.Ball.Top;
  EXPECT_EQ(after_goal->red_score, "1");
  EXPECT_EQ(after_goal->blue_score, "0");
  EXPECT_EQ(after_goal->ball_left, 9360);
  EXPECT_EQ(after_goal->ball_top, 3480);
  EXPECT_EQ(after_goal->red_left, 2040);
  EXPECT_EQ(after_goal->red_top, 3360);
  EXPECT_EQ(after_goal->blue_left, 10320);
  EXPECT_EQ(after_goal->blue_top, 3360);

  // With no key held the ball rests where the goal put it, and nothing else changes.
  EXPECT_EQ(kavor.BallSpeedX, 0);
  EXPECT_EQ(kavor.BallSpeedY, 0);
  EXPECT_EQ(kavor.Ball.Left, 9360);
  EXPECT_EQ(kavor.Ball.Top, 3480);
  EXPECT_EQ(kavor.RedPlayer.Left, 2040);
  EXPECT_EQ(kavor.BluePlayer.Left, 10320);
  EXPECT_EQ(kavor.RedS.Text, "1");
  EXPECT_EQ(kavor.BlueS.Text, "0");
}

}  // namespace
