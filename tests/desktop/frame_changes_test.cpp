// What the window redraws after the handlers ran: only where an element looked different.
#include "desktop/frame_changes.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/gcc12_false_restrict.hpp"
#include "tests/support/headless_match.hpp"

namespace {

using platform::PixelRect;

// Applies one change to a new headless match and compares the pixel rectangles FrameChanges
// reports with the listed ones. A second Take must come back empty, so the first has to move the
// baseline forward.
struct ChangeCase {
  const char* name;
  std::function<void(rink::Kavor&)> change;
  // Order counts, as vectors compare item by item: BallJumps lists the old place, x 408, before
  // the new one, 224.
  std::vector<PixelRect> redrawn;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class FrameChangesTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FrameChangesTest, RedrawsOldAndNewPlaceOnly) {
  vantorel_test::HeadlessMatch match;
  // Has to exist before the change runs, since it holds the look that Take compares with.
  platform::FrameChanges changes(match.kavor());
  GetParam().change(match.kavor());
  EXPECT_EQ(changes.Take(match.kavor()), GetParam().redrawn);
  EXPECT_TRUE(changes.Take(match.kavor()).empty()) << "a change is reported once";
}

// A step of 30 twips is 2 pixels, so the 31-pixel figure at 688 gives one rectangle from 686, 33
// wide.
VANTOREL_GCC12_FALSE_RESTRICT_BEGIN
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameChangesTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](rink::Kavor&) {}, {}},
        ChangeCase{"TimersTick", [](rink::Kavor& k) { k.tmrBallMove_Timer(); }, {}},
        // One step overlaps the old place: one rectangle covers both.
        ChangeCase{"FigureStepsLeft", [](rink::Kavor& k) { k.BluePlayer.Move(10290); }, {{686, 224, 33, 45}}},
        ChangeCase{"BallJumps",
                   [](rink::Kavor& k) { k.Ball.Move(3360, 3480); },
                   {{408, 232, 17, 25}, {224, 232, 17, 25}}},
        ChangeCase{
            "FigureFarAway", [](rink::Kavor& k) { k.RedPlayer.Move(-1e9F, 1e9F); }, {{136, 224, 31, 45}}},
        ChangeCase{"CountRises", [](rink::Kavor& k) { k.RedS.Text = "1"; }, {{16, 24, 33, 19}}}),
    [](const auto& info) { return std::string(info.param.name); });
VANTOREL_GCC12_FALSE_RESTRICT_END

}  // namespace
