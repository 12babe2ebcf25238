// The movement tick: eight keys, 30 twips per key and tick, no bounds, taps counted once.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tests/support/headless_match.hpp"

namespace {

using platform::kVkDown;
using platform::kVkLeft;
using platform::kVkRight;
using platform::kVkUp;

// Letter keys go by their upper-case character codes; lower-case 'a' and 'd' are other codes and
// stand among the ignored ones in the table below.
constexpr std::int32_t kVkA = 'A';
constexpr std::int32_t kVkD = 'D';
constexpr std::int32_t kVkS = 'S';
constexpr std::int32_t kVkW = 'W';
constexpr std::int32_t kMovementKeys[] = {kVkLeft, kVkUp, kVkRight, kVkDown, kVkA, kVkW, kVkD, kVkS};

class PlayerMovementTest : public ::testing::Test {
 protected:
  rink::Kavor& kavor() { return match_.kavor(); }
  // Calls the handler directly instead of letting match time run, so n calls are exactly n
  // movement ticks with no other timer's event between them.
  void Tick() { kavor().tmrPlayerMovement_Timer(); }

  vantorel_test::HeadlessMatch match_;
};

TEST(PlayerMovement, OneTickWithKeysHeld) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> held;
    // Expected shifts in twips from the start, Blue at 10320, 3360 and Red at 2040, 3360. Top
    // grows downwards, so an up key gives -30.
    float blue_dx, blue_dy, red_dx, red_dy;
  };
  // Opposite keys cancel because each adds its own step: -30 and +30 leave 0. The last row probes
  // near misses: 36 and 41 lie on either side of the arrow codes 37 to 40, 64 and 66 on either
  // side of 'A' (65), and 0x25 + 256 matches the left arrow in its low byte only.
  const Case cases[] = {
      {"nothing", {}, 0, 0, 0, 0},
      {"left arrow", {kVkLeft}, -30, 0, 0, 0},
      {"up arrow", {kVkUp}, 0, -30, 0, 0},
      {"right arrow", {kVkRight}, 30, 0, 0, 0},
      {"down arrow", {kVkDown}, 0, 30, 0, 0},
      {"A", {kVkA}, 0, 0, -30, 0},
      {"W", {kVkW}, 0, 0, 0, -30},
      {"D", {kVkD}, 0, 0, 30, 0},
      {"S", {kVkS}, 0, 0, 0, 30},
      {"left and up arrows: diagonal", {kVkLeft, kVkUp}, -30, -30, 0, 0},
      {"D and S: diagonal", {kVkD, kVkS}, 0, 0, 30, 30},
      {"left and right arrows", {kVkLeft, kVkRight}, 0, 0, 0, 0},
      {"up and down arrows", {kVkUp, kVkDown}, 0, 0, 0, 0},
      {"A and D", {kVkA, kVkD}, 0, 0, 0, 0},
      {"W and S", {kVkW, kVkS}, 0, 0, 0, 0},
      {"all four arrows", {kVkLeft, kVkUp, kVkRight, kVkDown}, 0, 0, 0, 0},
      {"A and left arrow: both figures", {kVkA, kVkLeft}, -30, 0, -30, 0},
      {"all eight", {kVkLeft, kVkUp, kVkRight, kVkDown, kVkA, kVkW, kVkD, kVkS}, 0, 0, 0, 0},
      {"keys outside the table", {' ', 'Q', 'Z', 'a', 'd', 0x10, 0x25 + 256, 36, 41, 64, 66}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh match for each row, so neither held keys nor moved figures carry over into the next.
    vantorel_test::HeadlessMatch m;
    rink::Kavor& k = m.kavor();
    for (const std::int32_t key : c.held) {
      m.Hold(key);
    }
    k.tmrPlayerMovement_Timer();
    EXPECT_EQ(k.BluePlayer.Left, 10320 + c.blue_dx);
    EXPECT_EQ(k.BluePlayer.Top, 3360 + c.blue_dy);
    EXPECT_EQ(k.RedPlayer.Left, 2040 + c.red_dx);
    EXPECT_EQ(k.RedPlayer.Top, 3360 + c.red_dy);
    for (const platform::PictureElement* figure : {&k.BluePlayer, &k.RedPlayer}) {
      EXPECT_EQ(figure->Width, 465);
      EXPECT_EQ(figure->Height, 675);
    }
    // The tick touches nothing else.
    EXPECT_EQ(k.Ball.Left, 6120);
    EXPECT_EQ(k.Ball.Top, 3480);
    EXPECT_EQ(k.BallDirX, 1);
    EXPECT_EQ(k.BallDirY, 1);
    EXPECT_EQ(k.BallSpeedX, 0);
    EXPECT_EQ(k.BallSpeedY, 0);
    EXPECT_EQ(k.RedS.Text, "0");
    EXPECT_EQ(k.BlueS.Text, "0");
  }
}

TEST_F(PlayerMovementTest, HeldKeyMovesEveryTick) {
  match_.Hold(kVkLeft);
  for (int n = 1; n <= 50; ++n) {
    Tick();
    // Checked after every tick, so a skipped or doubled step stops the test where it happens; at n
    // = 50 Left is 8820.
    ASSERT_EQ(kavor().BluePlayer.Left, 10320 - 30 * n);
    ASSERT_EQ(kavor().BluePlayer.Top, 3360);
  }
}

// Every tick asks about all eight keys, so a key that went down is forgotten by the next tick.
TEST_F(PlayerMovementTest, EveryKeyIsQueriedEachTick) {
  for (const std::int32_t key : kMovementKeys) {
    // Records a press without holding the key, so only a query can use it up.
    match_.keys().KeyWentDown(key);
  }
  Tick();
  for (const std::int32_t key : kMovementKeys) {
    // Each key is asked just once here: a press the tick had not asked about would still show as a
    // nonzero answer.
    EXPECT_EQ(match_.keys().GetAsyncKeyState(key), 0) << key;
  }
}

TEST_F(PlayerMovementTest, TapsShorterThanATickCountOnce) {
  match_.Tap(kVkD);
  // The key is already up again, yet the remembered press moves Red from 2040 to 2070; the next
  // tick finds nothing left.
  Tick();
  EXPECT_EQ(kavor().RedPlayer.Left, 2070);
  Tick();
  EXPECT_EQ(kavor().RedPlayer.Left, 2070);

  // Presses are remembered, not counted: two taps before one tick give a single step, 2070 to
  // 2100.
  match_.Tap(kVkD);
  match_.Tap(kVkD);
  Tick();
  Tick();
  EXPECT_EQ(kavor().RedPlayer.Left, 2100);
}

TEST_F(PlayerMovementTest, OutOfTheWindowAndBack) {
  match_.Hold(kVkW);
  for (int n = 0; n < 200; ++n) {
    Tick();
  }
  EXPECT_EQ(kavor().RedPlayer.Top, 3360 - 6000);
  // W must come up before S goes down, or the two steps would cancel and Red would stay at -2640.
  match_.Release(kVkW);
  match_.Hold(kVkS);
  Tick();
  EXPECT_EQ(kavor().RedPlayer.Top, 3360 - 6000 + 30);
  // Starts at 1 because one tick of the way back has already run: 199 more make the 200 that undo
  // the climb.
  for (int n = 1; n < 200; ++n) {
    Tick();
  }
  EXPECT_EQ(kavor().RedPlayer.Top, 3360);
}

// Nothing bounds a figure: it passes frames, mouths, fields and the other figure, and goes on far away.
TEST_F(PlayerMovementTest, FarOutsideTheWindow) {
  match_.Hold(kVkLeft);
  match_.Hold(kVkDown);
  constexpr int kTicks = 100'000;
  for (int n = 0; n < kTicks; ++n) {
    Tick();
  }
  // The shift is 3,000,000 twips, giving Left -2,989,680 and Top 3,003,360. Whole numbers below
  // 2^24 (16,777,216) are exact in a float, so equality can be asked for even after 100,000
  // additions.
  EXPECT_EQ(kavor().BluePlayer.Left, 10320 - 30.0F * kTicks);
  EXPECT_EQ(kavor().BluePlayer.Top, 3360 + 30.0F * kTicks);
  EXPECT_EQ(kavor().BluePlayer.Width, 465);
}

}  // namespace
