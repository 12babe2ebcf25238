// Goal: the scoring team's count, the reset places of ball and figures, and the stopped ball.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/key_state.hpp"
#include "tests/support/kavor_probe.hpp"

namespace {

class GoalTest : public ::testing::Test {
 protected:
  void SetUp() override { kavor_.Load(); }

  platform::KeyState keys_;
  rink::Kavor kavor_{keys_};
};

TEST(Goal, ByPlayer) {
  struct Case {
    std::int16_t player;
    const char* red_after;
    const char* blue_after;
    float ball_left, ball_top;
  };
  // The ball is put at 700,900 first, so a call that leaves it shows it there.
  const Case cases[] = {
      {1, "1", "0", 9360, 3480},  // Red scored: the ball restarts on Blue's half
      {0, "0", "1", 3360, 3480},  // Blue scored: on Red's half, not the mirror of 9360
      {2, "0", "0", 700, 900},    // neither: no count, no ball move, but the rest of the reset
      {-1, "0", "0", 700, 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    platform::KeyState case_keys;
    rink::Kavor k(case_keys);
    k.Load();
    k.Ball.Move(700, 900);
    // Figures far beyond the window's edges, any speeds, both directions -1.
    k.RedPlayer.Move(-1'000'000, 2'000'000);
    k.BluePlayer.Move(5'000'000, -300'000);
    k.BallDirX = -1;
    k.BallDirY = -1;
    k.BallSpeedX = 45;
    k.BallSpeedY = 59;

    rink::KavorProbe::Goal(k, c.player);

    EXPECT_EQ(k.RedS.Text, c.red_after);
    EXPECT_EQ(k.BlueS.Text, c.blue_after);
    EXPECT_EQ(k.Ball.Left, c.ball_left);
    EXPECT_EQ(k.Ball.Top, c.ball_top);
    EXPECT_EQ(k.Ball.Width, 255);
    EXPECT_EQ(k.Ball.Height, 375);
    EXPECT_EQ(k.RedPlayer.Left, 2040);
    EXPECT_EQ(k.RedPlayer.Top, 3360);
    EXPECT_EQ(k.BluePlayer.Left, 10320);
    EXPECT_EQ(k.BluePlayer.Top, 3360);
    for (const platform::PictureElement* figure : {&k.RedPlayer, &k.BluePlayer}) {
      EXPECT_EQ(figure->Width, 465);
      EXPECT_EQ(figure->Height, 675);
    }
    EXPECT_EQ(k.BallSpeedX, 0);
    EXPECT_EQ(k.BallSpeedY, 0);
    EXPECT_EQ(k.BallDirX, -1);
    EXPECT_EQ(k.BallDirY, -1);
  }
}

TEST_F(GoalTest, CountsCarryOnPastNineAndNinetyNine) {
  for (int count = 1; count <= 100; ++count) {
    rink::KavorProbe::Goal(kavor_, 1);
    ASSERT_EQ(kavor_.RedS.Text, std::to_string(count));
  }
  for (int count = 1; count <= 10; ++count) {
    rink::KavorProbe::Goal(kavor_, 0);
    ASSERT_EQ(kavor_.BlueS.Text, std::to_string(count));
  }
  EXPECT_EQ(kavor_.RedS.Text, "100");
  for (const platform::TextField* field : {&kavor_.RedS, &kavor_.BlueS}) {
    EXPECT_EQ(field->Width, 495);
    EXPECT_EQ(field->Height, 285);
  }
}

TEST_F(GoalTest, AtTheResetPlacesStillCounts) {
  rink::KavorProbe::Goal(kavor_, 0);
  rink::KavorProbe::Goal(kavor_, 0);
  EXPECT_EQ(kavor_.BlueS.Text, "2");
  EXPECT_EQ(kavor_.Ball.Left, 3360);
  EXPECT_EQ(kavor_.Ball.Top, 3480);
  EXPECT_EQ(kavor_.RedPlayer.Left, 2040);
  EXPECT_EQ(kavor_.BluePlayer.Left, 10320);
}

TEST_F(GoalTest, TheStoppedBallStaysThroughLaterTicks) {
  kavor_.BallDirX = -1;
  kavor_.BallSpeedX = 40;
  kavor_.BallSpeedY = 12;
  rink::KavorProbe::Goal(kavor_, 1);
  for (int i = 0; i < 20; ++i) {
    kavor_.tmrLowerSpeed_Timer();
    kavor_.tmrPLayerLimits_Timer();
    kavor_.tmrBallMove_Timer();
  }
  EXPECT_EQ(kavor_.Ball.Left, 9360);
  EXPECT_EQ(kavor_.Ball.Top, 3480);
  EXPECT_EQ(kavor_.BallDirX, -1);
  EXPECT_EQ(kavor_.BallDirY, 1);
  EXPECT_EQ(kavor_.BallSpeedX, 0);
  EXPECT_EQ(kavor_.BallSpeedY, 0);
  EXPECT_EQ(kavor_.RedS.Text, "1");
}

}  // namespace
