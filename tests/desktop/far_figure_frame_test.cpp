// A figure driven far off the rink draws nothing: the frame, whole or redrawn from what changed, is the
// frame with that figure hidden.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "desktop/frame_changes.hpp"
#include "desktop/frame_composer.hpp"
#include "desktop/sdl_handles.hpp"
#include "tests/support/headless_match.hpp"
#include "tests/support/offscreen_frame.hpp"

namespace {

using vantorel_test::HeadlessMatch;

struct FarPlace {
  std::string name;
  float left;
  float top;
};

// 2^24 twips: where single precision stops holding every whole twip; 2^29: where a 30-twip step stalls.
const FarPlace kPlaces[] = {
    {"PastTheExactLimitRight", 16'777'246, 3360},  {"PastTheExactLimitUp", 10320, -16'777'246},
    {"TwiceTheExactLimitLeft", -33'554'432, 3360}, {"AtTheStallRight", 536'870'912, 3360},
    {"AtTheStallDown", 10320, 536'870'912},        {"AtTheStallBothWays", -536'870'912, -536'870'912},
};

void PrintTo(const FarPlace& place, std::ostream* out) {
  *out << place.name;
}

class FarFigureFrame : public testing::TestWithParam<FarPlace> {
 protected:
  static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
      const auto* row_a = static_cast<const char*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
      const auto* row_b = static_cast<const char*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
      if (std::memcmp(row_a, row_b, static_cast<std::size_t>(a->w) * 4) != 0) {
        return false;
      }
    }
    return true;
  }

  // Whole frames come from the tests' off-screen frames; parts are redrawn as the window redraws them.
  vantorel_test::OffscreenFrames frames_;
  platform::FrameComposer composer_{frames_.pictures()};
  HeadlessMatch match_;
};

TEST_P(FarFigureFrame, DrawsNothingOfIt) {
  rink::Kavor& k = match_.kavor();
  const platform::PixelRect client = platform::ClientOf(k);
  const platform::SurfacePtr redrawn = frames_.Compose(k);
  platform::FrameChanges changes(k);

  k.BluePlayer.Move(GetParam().left, GetParam().top);
  const platform::SurfacePtr whole = frames_.Compose(k);
  for (const platform::PixelRect& rect : changes.Take(k)) {
    EXPECT_EQ(platform::Intersect(rect, client), rect) << "a redrawn part reaches outside the window";
    composer_.Compose(k, redrawn.get(), rect);
  }

  k.BluePlayer.Visible = false;
  const platform::SurfacePtr hidden = frames_.Compose(k);
  EXPECT_TRUE(SamePixels(whole.get(), hidden.get())) << "the whole frame shows something of the far figure";
  EXPECT_TRUE(SamePixels(redrawn.get(), hidden.get())) << "redrawing what changed left the figure behind";
}

INSTANTIATE_TEST_SUITE_P(Places, FarFigureFrame, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<FarPlace>& info) { return info.param.name; });

}  // namespace
