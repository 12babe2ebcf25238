// The ball tick: wall rebounds, the eight frame tests with their tie-breaks, goals and the move step.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gcc12_false_restrict.hpp"
#include "platform/key_state.hpp"
#include "rink/kavor.hpp"

namespace {

// Checks the ball tick from outside: a test places the ball, calls tmrBallMove_Timer and reads
// back position, directions and score texts. A single tick from rest is boiled down to one Action,
// which is compared with a table and, around both goal frames, with a second statement of the
// rules in ExpectedAtFrames. Moving balls are followed tick by tick through listed positions,
// which also fixes the order of test, reversal and move within a tick.
enum class Action { None, ReverseX, ReverseY, ReverseBoth, RedScores, BlueScores };

const char* NameOf(Action action) {
  switch (action) {
    case Action::None:
      return "none";
    case Action::ReverseX:
      return "reverse x";
    case Action::ReverseY:
      return "reverse y";
    case Action::ReverseBoth:
      return "reverse both";
    case Action::RedScores:
      return "Red scores";
    case Action::BlueScores:
      return "Blue scores";
  }
  return "?";
}

class BallTickTest : public ::testing::Test {
 protected:
  void SetUp() override { kavor_.Load(); }

  // Sets the whole motion state, so a test can place the ball again and again on one Kavor without
  // anything left over from the tick before.
  void Place(float left, float top, std::int16_t dir_x, std::int16_t dir_y, std::int16_t speed_x,
             std::int16_t speed_y) {
    kavor_.Ball.Move(left, top);
    kavor_.BallDirX = dir_x;
    kavor_.BallDirY = dir_y;
    kavor_.BallSpeedX = speed_x;
    kavor_.BallSpeedY = speed_y;
  }

  // One ball tick on a resting ball with both directions +1; what it did.
  Action TickAtRest(float left, float top) {
    // With speed 0 the tick cannot move the ball, so the outcome belongs to exactly this place.
    // Both directions start at 1, so any other value afterwards means a reversal.
    Place(left, top, 1, 1, 0, 0);
    VANTOREL_GCC12_FALSE_RESTRICT_BEGIN
    kavor_.RedS.Text = "0";
    kavor_.BlueS.Text = "0";
    VANTOREL_GCC12_FALSE_RESTRICT_END
    kavor_.tmrBallMove_Timer();
    // The scores are looked at before the directions, so a tick that scored is reported as a goal
    // whatever the directions are.
    if (kavor_.RedS.Text != "0") {
      return Action::RedScores;
    }
    if (kavor_.BlueS.Text != "0") {
      return Action::BlueScores;
    }
    const bool reversed_x = kavor_.BallDirX != 1;
    const bool reversed_y = kavor_.BallDirY != 1;
    if (reversed_x) {
      return reversed_y ? Action::ReverseBoth : Action::ReverseX;
    }
    return reversed_y ? Action::ReverseY : Action::None;
  }

  // Must stay declared before kavor_, which takes it in its constructor; members are built in the
  // order of declaration.
  platform::KeyState keys_;
  rink::Kavor kavor_{keys_};
};

TEST_F(BallTickTest, OneTickAtRest) {
  struct Case {
    float left, top;
    Action action;
  };
  const Case cases[] = {
      // Walls touched exactly reverse nothing; one twip past reverses.
      {80, 3480, Action::None},
      {12465, 3480, Action::None},
      {3000, 135, Action::None},
      {3000, 7065, Action::None},
      {79, 3480, Action::ReverseX},
      {12466, 3480, Action::ReverseX},
      {3000, 134, Action::ReverseY},
      {3000, 7066, Action::ReverseY},
      {12466, 7066, Action::ReverseX},  // past two walls: only the horizontal reversal
      {79, 134, Action::ReverseX},
      // Blue's mouth: edges exactly on the mouth's edges score nothing.
      {11026, 3480, Action::RedScores},
      {11279, 3480, Action::RedScores},
      {11100, 2626, Action::RedScores},
      {11100, 4214, Action::RedScores},
      {11025, 3480, Action::None},
      {11280, 3480, Action::None},
      {11100, 2625, Action::None},
      {11100, 4215, Action::None},
      // Red's mouth.
      {1321, 3480, Action::BlueScores},
      {1574, 3480, Action::BlueScores},
      {1400, 2626, Action::BlueScores},
      {1400, 4214, Action::BlueScores},
      {1320, 3480, Action::None},
      {1575, 3480, Action::None},
      {1400, 2625, Action::None},
      {1400, 4215, Action::None},
      // The frame tests, one each.
      {11600, 3480, Action::ReverseX},  // Blue back
      {11000, 2550, Action::ReverseY},  // Blue top
      {11000, 4250, Action::ReverseY},  // Blue bottom
      {1000, 3480, Action::ReverseX},   // Red back
      {1400, 2550, Action::ReverseY},   // Red top
      {1400, 4250, Action::ReverseY},   // Red bottom
      // Back and top (or bottom) tests at one place: the back test comes first.
      {11600, 2550, Action::ReverseX},
      {11600, 4250, Action::ReverseX},
      {1000, 2550, Action::ReverseX},
      {1000, 4250, Action::ReverseX},
      // Inside Blue's frame but not in the mouth; on the back line.
      {11400, 3480, Action::None},
      {11640, 3480, Action::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
    // Compares the names and not the enum values, so a failure prints words such as "reverse x".
    EXPECT_STREQ(NameOf(TickAtRest(c.left, c.top)), NameOf(c.action));
    if (c.action == Action::RedScores || c.action == Action::BlueScores) {
      // A goal puts the ball at a fixed place that depends on who scored: Left 9360 after Red
      // scores, 3360 after Blue, with Top 3480 for both.
      EXPECT_EQ(kavor_.Ball.Left, c.action == Action::RedScores ? 9360 : 3360);
      EXPECT_EQ(kavor_.Ball.Top, 3480);
    } else {
      EXPECT_EQ(kavor_.Ball.Left, c.left);  // speed 0: the ball does not move
      EXPECT_EQ(kavor_.Ball.Top, c.top);
    }
  }
}

// Where each frame test holds, written as the places of the ball's Left and Top, checked twip by twip
// around both frames: the first test that holds acts.
Action ExpectedAtFrames(float left, float top) {
  // Both ends are excluded, so a ball exactly on a limit is outside: Left 11025 is not in Blue's
  // mouth, 11026 is.
  const auto in = [](float v, float low, float high) { return low < v && v < high; };
  const bool frame_rows = in(top, 2505, 4320);
  const bool upper = in(top, 2505, 2625);
  const bool lower = in(top, 4215, 4320);
  const bool mouth_rows = in(top, 2625, 4215);
  // The back test has to come before the top and bottom test because their areas overlap:
  // 11600,2550 lies in both and must give ReverseX. The mouth test overlaps neither, as its rows
  // begin where the upper band ends, at 2625, and its columns end at 11280, short of the back's
  // 11535.
  if (in(left, 11535, 11640) && frame_rows) {
    return Action::ReverseX;
  }
  if (in(left, 10905, 11640) && (upper || lower)) {
    return Action::ReverseY;
  }
  if (in(left, 11025, 11280) && mouth_rows) {
    return Action::RedScores;
  }
  // Red's limits are not a mirror image of Blue's: the back band runs over 120 twips here, 945 to
  // 1065, but over 105 at Blue's goal, 11535 to 11640. Do not derive one set from the other.
  if (in(left, 945, 1065) && frame_rows) {
    return Action::ReverseX;
  }
  if (in(left, 945, 1680) && (upper || lower)) {
    return Action::ReverseY;
  }
  if (in(left, 1320, 1575) && mouth_rows) {
    return Action::BlueScores;
  }
  return Action::None;
}

TEST_F(BallTickTest, FrameTestsTwipByTwip) {
  int mismatches = 0;
  // The two ranges of Left cover each frame with a margin on both sides. They stay clear of the
  // wall limits (80 and 12465 for Left, 135 and 7065 for Top), so no wall reversal can mix with
  // the frame tests, and ExpectedAtFrames can ignore the walls.
  for (const auto& [from, to] : {std::pair{900, 1720}, std::pair{10860, 11700}}) {
    for (int left = from; left <= to; ++left) {
      for (int top = 2450; top <= 4400; ++top) {
        const auto x = static_cast<float>(left);
        const auto y = static_cast<float>(top);
        const Action got = TickAtRest(x, y);
        const Action want = ExpectedAtFrames(x, y);
        // The counter goes up on a mismatch alone, since && stops at the first false part. The
        // first ten are printed and the rest just counted, because one shifted limit can fail at
        // thousands of places.
        if (got != want && ++mismatches <= 10) {
          ADD_FAILURE() << "at " << left << "," << top << ": " << NameOf(got) << ", expected "
                        << NameOf(want);
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

struct TickRun {
  const char* name;
  float left, top;
  std::int16_t dir_x, dir_y, speed_x, speed_y;
  // Its length also sets how many ticks the run lasts.
  std::vector<std::pair<float, float>> after_each_tick;
  std::int16_t end_dir_x, end_dir_y;
  const char* red_score;
  const char* blue_score;
};

// The tests act on the place before the move. In the first run the ball goes from 10965 to 10995,
// 11025 and 11055; the tick that starts at 11055 finds it in the mouth and puts it at 9360 without
// adding the speed. It is still there one tick later, so the goal also stopped it. A reversal,
// however, counts in the same tick: from 12470 the ball goes straight back to 12440.
TEST(BallTick, RunsTickByTick) {
  // clang-format off
  const TickRun runs[] = {
      //    Left    Top  dir x dir y speed x speed y
      //    the ball's Left,Top after each tick
      //    dir x, dir y and the counts RedS, BlueS at the end
      {"approach to Blue's goal",
            10965,  3480,  1,  1, 30,  0,
            {{10995, 3480}, {11025, 3480}, {11055, 3480}, {9360, 3480}, {9360, 3480}},
            1,  1, "1", "0"},
      {"approach to Red's goal",
            1665,   3480, -1,  1, 30,  0,
            {{1635, 3480}, {1605, 3480}, {1575, 3480}, {1545, 3480}, {3360, 3480}, {3360, 3480}},
            -1, 1, "0", "1"},
      {"rebound from the right wall",
            12440,  3480,  1,  1, 30,  0,
            {{12470, 3480}, {12440, 3480}, {12410, 3480}},
            -1, 1, "0", "0"},
      {"corner run along the top wall",
            100,    160,  -1, -1, 30, 30,
            {{70, 130}, {100, 100}, {130, 130}, {160, 100}, {190, 130}, {220, 100}, {250, 130}},
            1,  1, "0", "0"},
      {"into Blue's frame from the rink, turned by its back",
            11400,  3480,  1,  1, 30,  0,
            {{11430, 3480}, {11460, 3480}, {11490, 3480}, {11520, 3480}, {11550, 3480}, {11520, 3480}},
            -1, 1, "0", "0"},
      {"out of Blue's frame, through its mouth",
            11400,  3480, -1,  1, 30,  0,
            {{11370, 3480}, {11340, 3480}, {11310, 3480}, {11280, 3480}, {11250, 3480}, {9360, 3480}},
            -1, 1, "1", "0"},
      {"out of Red's frame, through its mouth",
            1250,   3480,  1,  1, 30,  0,
            {{1280, 3480}, {1310, 3480}, {1340, 3480}, {3360, 3480}},
            1,  1, "0", "1"},
      {"from behind Blue's goal",
            11700,  3480, -1,  1, 30,  0,
            {{11670, 3480}, {11640, 3480}, {11610, 3480}, {11640, 3480}, {11670, 3480}},
            1,  1, "0", "0"},
      {"from behind Red's goal",
            800,    3480,  1,  1, 30,  0,
            {{830, 3480}, {860, 3480}, {890, 3480}, {920, 3480}, {950, 3480}, {920, 3480}},
            -1, 1, "0", "0"},
      {"onto Blue's frame from above",
            11000,  2400,  1,  1,  0, 30,
            {{11000, 2430}, {11000, 2460}, {11000, 2490}, {11000, 2520}, {11000, 2490}},
            1, -1, "0", "0"},
      {"onto Red's frame from below",
            1400,   4400,  1, -1,  0, 30,
            {{1400, 4370}, {1400, 4340}, {1400, 4310}, {1400, 4340}},
            1,  1, "0", "0"},
      {"resting past the right wall",
            12466,  3480,  1,  1,  0,  0,
            {{12466, 3480}, {12466, 3480}, {12466, 3480}},
            -1, 1, "0", "0"},
      {"resting past the right and the bottom wall",
            12466,  7066,  1,  1,  0,  0,
            {{12466, 7066}, {12466, 7066}},
            1,  1, "0", "0"},
      {"resting where Blue's back and top tests both hold",
            11600,  2550,  1,  1,  0,  0,
            {{11600, 2550}, {11600, 2550}, {11600, 2550}},
            -1, 1, "0", "0"},
      {"past the top wall with no vertical speed",
            3000,   134,   1,  1, 30,  0,
            {{3030, 134}, {3060, 134}, {3090, 134}},
            1, -1, "0", "0"},
      {"a goal keeps the directions",
            11100,  3480, -1, -1, 45, 59,
            {{9360, 3480}},
            -1, -1, "1", "0"},
  };
  // clang-format on
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    platform::KeyState run_keys;
    rink::Kavor k(run_keys);
    k.Load();
    // The start state goes in after Load, which sets the directions to 1 and would overwrite it.
    k.Ball.Move(run.left, run.top);
    k.BallDirX = run.dir_x;
    k.BallDirY = run.dir_y;
    k.BallSpeedX = run.speed_x;
    k.BallSpeedY = run.speed_y;
    int tick = 0;
    for (const auto& [left, top] : run.after_each_tick) {
      SCOPED_TRACE(++tick);
      k.tmrBallMove_Timer();
      EXPECT_EQ(k.Ball.Left, left);
      EXPECT_EQ(k.Ball.Top, top);
      // The limits for Left and Top hold for a ball of this size, so a move must not change it.
      EXPECT_EQ(k.Ball.Width, 255);
      EXPECT_EQ(k.Ball.Height, 375);
    }
    EXPECT_EQ(k.BallDirX, run.end_dir_x);
    EXPECT_EQ(k.BallDirY, run.end_dir_y);
    EXPECT_EQ(k.RedS.Text, run.red_score);
    EXPECT_EQ(k.BlueS.Text, run.blue_score);
  }
}

// The corner run goes on along the top wall while the speeds stay: Top alternates, BallDirY flips every tick.
TEST_F(BallTickTest, CornerRunAlongTheTopWall) {
  Place(100, 160, -1, -1, 30, 30);
  // These two ticks reach the steady pattern. The first moves the ball to 70,130, past both the
  // left and the top limit. The second reverses just the horizontal direction, so the ball still
  // rises, to 100,100.
  kavor_.tmrBallMove_Timer();
  kavor_.tmrBallMove_Timer();
  // At 30 twips a tick, 300 ticks take Left from 100 to 9100, short of the right limit 12465, so
  // BallDirX keeps its value throughout.
  for (int tick = 0; tick < 300; ++tick) {
    SCOPED_TRACE(tick);
    const std::int16_t dir_y = kavor_.BallDirY;
    const float left = kavor_.Ball.Left;
    kavor_.tmrBallMove_Timer();
    ASSERT_EQ(kavor_.BallDirY, -dir_y);
    ASSERT_EQ(kavor_.BallDirX, 1);
    ASSERT_EQ(kavor_.Ball.Left, left + 30);
    // From Top 100 the tick turns the ball down to 130, which is still above the limit of 135, so
    // the next tick turns it up to 100 again. Even ticks therefore end at 130 and odd ones at 100.
    ASSERT_EQ(kavor_.Ball.Top, tick % 2 == 0 ? 130 : 100);
  }
}

}  // namespace
