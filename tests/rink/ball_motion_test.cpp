// The ball's motion state: start values at Load and the speed decay, by direct calls and on the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/key_state.hpp"
#include "tests/support/headless_match.hpp"

namespace {

using namespace std::chrono_literals;

TEST(BallMotion, LoadGivesStartValuesAndTheBallRests) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  EXPECT_EQ(kavor.BallDirX, 1);
  EXPECT_EQ(kavor.BallDirY, 1);
  EXPECT_EQ(kavor.BallSpeedX, 0);
  EXPECT_EQ(kavor.BallSpeedY, 0);

  match.RunFor(2s);
  EXPECT_EQ(kavor.Ball.Left, 6120);
  EXPECT_EQ(kavor.Ball.Top, 3480);
  EXPECT_EQ(kavor.BallDirX, 1);
  EXPECT_EQ(kavor.BallDirY, 1);
  EXPECT_EQ(kavor.BallSpeedX, 0);
  EXPECT_EQ(kavor.BallSpeedY, 0);
}

TEST(BallMotion, DecayTicks) {
  struct Case {
    std::int16_t speed_x, speed_y;
    int ticks;
    std::int16_t after_x, after_y;
  };
  const Case cases[] = {
      {0, 0, 5, 0, 0},      // never below 0
      {1, 0, 1, 0, 0},      // 1 passes the test (at least 1, not more than 1)
      {2, 1, 1, 1, 0},      //
      {2, 0, 2, 0, 0},      // 2 needs two ticks
      {30, 30, 29, 1, 1},   //
      {30, 30, 30, 0, 0},   // both reach 0 together at the 30th tick
      {40, 30, 30, 10, 0},  // then the ball moves only horizontally...
      {40, 30, 40, 0, 0},   // ...and stops 10 ticks later
      {49, 59, 100, 0, 0},  //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed_x << "," << c.speed_y << " after " << c.ticks << " ticks");
    platform::KeyState keys;
    rink::Kavor kavor(keys);
    kavor.Load();
    kavor.BallDirX = -1;
    kavor.BallDirY = -1;
    kavor.BallSpeedX = c.speed_x;
    kavor.BallSpeedY = c.speed_y;
    for (int i = 0; i < c.ticks; ++i) {
      kavor.tmrLowerSpeed_Timer();
    }
    EXPECT_EQ(kavor.BallSpeedX, c.after_x);
    EXPECT_EQ(kavor.BallSpeedY, c.after_y);
    EXPECT_EQ(kavor.BallDirX, -1);
    EXPECT_EQ(kavor.BallDirY, -1);
  }
}

TEST(BallMotion, DecayGoesOnFromARaisedSpeed) {
  platform::KeyState keys;
  rink::Kavor kavor(keys);
  kavor.Load();
  kavor.BallSpeedX = 35;
  kavor.tmrLowerSpeed_Timer();
  kavor.BallSpeedX = 35;
  kavor.RedPlayer.Move(5670, 3360);  // right side zone: a contact just after the decay tick raises 35 to 45
  kavor.tmrPLayerLimits_Timer();
  ASSERT_EQ(kavor.BallSpeedX, 45);
  kavor.tmrLowerSpeed_Timer();
  EXPECT_EQ(kavor.BallSpeedX, 44);
}

// Speeds set at `set_at` on the clock, with nothing touching the ball again, reach 0 at the 30th decay
// tick: 2.9 to 3.0 s later, give or take the 1/64 s grid the decay ticks fire on.
TEST(BallMotion, ThirtyReachesZeroWithinThreeSeconds) {
  for (const auto set_at : {50ms, 101ms, 199ms}) {
    SCOPED_TRACE(set_at.count());
    vantorel_test::HeadlessMatch match;
    rink::Kavor& kavor = match.kavor();
    match.RunFor(set_at);
    kavor.BallSpeedX = 30;
    kavor.BallSpeedY = 30;
    int decays = 0;
    std::optional<std::chrono::nanoseconds> stopped;
    match.SetObserver([&](const platform::Timer& timer) {
      if (&timer != &kavor.tmrLowerSpeed || stopped) {
        return;
      }
      ++decays;
      if (kavor.BallSpeedX == 0) {
        stopped = match.now();
        EXPECT_EQ(kavor.BallSpeedY, 0);
        EXPECT_EQ(decays, 30);
      }
    });
    match.RunFor(4s);
    ASSERT_TRUE(stopped.has_value());
    const auto taken = *stopped - set_at;
    EXPECT_GT(taken, 2900ms - platform::kShortestTimerPeriod);
    EXPECT_LT(taken, 3000ms + platform::kShortestTimerPeriod);
  }
}

TEST(BallMotion, ALateDecayTickLowersByOneOnly) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  match.RunFor(1s);
  kavor.BallSpeedX = 20;
  kavor.BallSpeedY = 5;
  match.WakeAt(match.now() + 1s);
  EXPECT_EQ(kavor.BallSpeedX, 19);
  EXPECT_EQ(kavor.BallSpeedY, 4);
}

}  // namespace
