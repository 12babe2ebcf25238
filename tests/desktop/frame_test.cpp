// The first frame and frames with figures moved away, composed off-screen: what each element kind puts
// on which pixels.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tests/support/headless_match.hpp"
#include "tests/support/offscreen_frame.hpp"

namespace platform {
void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgb(" << +c.r << "," << +c.g << "," << +c.b << ")";
}
}  // namespace platform

namespace {

using platform::Color;
using platform::PixelRect;
using vantorel_test::PixelAt;

constexpr int kWidth = 848;
constexpr int kHeight = 496;
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kCanvas{173, 173, 189};
constexpr Color kWhite{255, 255, 255};

// Pixel boxes of the layout at the start.
constexpr PixelRect kBallBox{408, 232, 17, 25};
constexpr PixelRect kBlueFigure{688, 224, 31, 45};
constexpr PixelRect kRedFigure{136, 224, 31, 45};
constexpr PixelRect kRedFrame{80, 192, 33, 97};
constexpr PixelRect kBlueFrame{744, 192, 33, 97};
constexpr PixelRect kBlueField{800, 16, 33, 19};
constexpr PixelRect kRedField{16, 24, 33, 19};

using ColorSet = std::set<std::tuple<int, int, int>>;
std::tuple<int, int, int> Key(Color c) {
  return {c.r, c.g, c.b};
}

ColorSet ColoursOf(const SDL_Surface* picture) {
  ColorSet colours;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      colours.insert(Key(PixelAt(picture, x, y)));
    }
  }
  return colours;
}

class FrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { frames_ = new vantorel_test::OffscreenFrames(); }
  static void TearDownTestSuite() {
    delete frames_;
    frames_ = nullptr;
  }

  platform::SurfacePtr Compose() { return frames_->Compose(match_.kavor()); }
  [[nodiscard]] static Color Rink(int x, int y) {
    return PixelAt(frames_->pictures().Of(platform::Picture::Rink), x, y);
  }
  [[nodiscard]] static ColorSet FigureColours(platform::Picture picture) {
    return ColoursOf(frames_->pictures().Of(picture));
  }

  static vantorel_test::OffscreenFrames* frames_;
  vantorel_test::HeadlessMatch match_;
};

vantorel_test::OffscreenFrames* FrameTest::frames_ = nullptr;

TEST_F(FrameTest, BallIsA17PixelBlackDiscCentredInItsBox) {
  const auto frame = Compose();
  // Widest row and column through the centre: 17 pixels, from 408 to 424 and from 236 to 252.
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(PixelAt(frame.get(), 408 + i, 244), kBlack) << "row 244, x " << 408 + i;
    EXPECT_EQ(PixelAt(frame.get(), 416, 236 + i), kBlack) << "column 416, y " << 236 + i;
  }
  EXPECT_EQ(PixelAt(frame.get(), 407, 244), Rink(407, 244));
  EXPECT_EQ(PixelAt(frame.get(), 425, 244), Rink(425, 244));
  // The 60 twips (4 pixels) of the box above and below the disc show the rink.
  for (int y : {232, 233, 234, 235, 253, 254, 255, 256}) {
    for (int x = kBallBox.x; x < kBallBox.x + kBallBox.w; ++x) {
      ASSERT_EQ(PixelAt(frame.get(), x, y), Rink(x, y)) << x << "," << y;
    }
  }
  // Round and symmetric: the same black pixels mirrored across both centre lines, corners left out.
  for (int y = 236; y <= 252; ++y) {
    for (int x = 408; x <= 424; ++x) {
      const bool black = PixelAt(frame.get(), x, y) == kBlack;
      ASSERT_EQ(black, PixelAt(frame.get(), 832 - x, y) == kBlack) << x << "," << y;
      ASSERT_EQ(black, PixelAt(frame.get(), x, 488 - y) == kBlack) << x << "," << y;
    }
  }
  EXPECT_NE(PixelAt(frame.get(), 408, 236), kBlack);
}

// Each goal is a grid of 1-pixel lines 8 pixels apart: 5 columns, 13 rows, both ends of each line
// included; the front line in its team's colour, drawn over every line created before it.
struct GoalCase {
  const char* name;
  PixelRect frame;
  int front_x;
  Color front;
  bool top_drawn_after_front;
};

void PrintTo(const GoalCase& c, std::ostream* os) {
  *os << c.name;
}

class GoalGridTest : public FrameTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalGridTest, LinesLieOnTheGridInTheirColours) {
  const GoalCase& goal = GetParam();
  const auto frame = Compose();
  const PixelRect& r = goal.frame;
  for (int y = r.y - 1; y <= r.y + r.h; ++y) {
    for (int x = r.x - 1; x <= r.x + r.w; ++x) {
      const bool inside = r.Contains(x, y);
      const bool on_grid = inside && ((x - r.x) % 8 == 0 || (y - r.y) % 8 == 0);
      Color expected = on_grid ? kBlack : Rink(x, y);
      if (on_grid && x == goal.front_x && !(y == r.y && goal.top_drawn_after_front)) {
        expected = goal.front;
      }
      ASSERT_EQ(PixelAt(frame.get(), x, y), expected) << goal.name << " at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothGoals, GoalGridTest,
                         ::testing::Values(GoalCase{"Red", kRedFrame, 112, kRed, false},
                                           GoalCase{"Blue", kBlueFrame, 744, kBlue, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, FiguresFillTheir31By45BoxesOpaquely) {
  const auto frame = Compose();
  const struct {
    PixelRect box;
    platform::Picture picture = platform::Picture::None;
  } figures[] = {{kBlueFigure, platform::Picture::BlueFigure}, {kRedFigure, platform::Picture::RedFigure}};
  for (const auto& figure : figures) {
    const ColorSet colours = FigureColours(figure.picture);
    const PixelRect& b = figure.box;
    for (int y = b.y; y < b.y + b.h; ++y) {
      for (int x = b.x; x < b.x + b.w; ++x) {
        ASSERT_TRUE(colours.contains(Key(PixelAt(frame.get(), x, y))))
            << "not the figure's colour at " << x << "," << y;
      }
    }
    for (const auto& [x, y] :
         {std::pair{b.x, b.y}, {b.x + b.w - 1, b.y}, {b.x, b.y + b.h - 1}, {b.x + b.w - 1, b.y + b.h - 1}}) {
      EXPECT_EQ(PixelAt(frame.get(), x, y), kCanvas) << "corner " << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{b.x - 1, b.y}, {b.x + b.w, b.y}, {b.x, b.y - 1}, {b.x, b.y + b.h}}) {
      EXPECT_EQ(PixelAt(frame.get(), x, y), Rink(x, y)) << "outside the box at " << x << "," << y;
    }
  }
}

// Everything no element covers is the rink picture's own pixel: no button, wall or goal mouth shows.
TEST_F(FrameTest, RinkShowsEverywhereElse) {
  const auto frame = Compose();
  const PixelRect covered[] = {kBallBox,   kBlueFigure, kRedFigure, kRedFrame,
                               kBlueFrame, kBlueField,  kRedField};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bool in_element = false;
      for (const PixelRect& r : covered) {
        in_element = in_element || r.Contains(x, y);
      }
      if (!in_element) {
        ASSERT_EQ(PixelAt(frame.get(), x, y), Rink(x, y)) << x << "," << y;
      }
    }
  }
}

// The bottom wall is a shown button lying just below the client area; one pixel row higher, the
// light top edge of a raised push button shows across the whole width.
TEST_F(FrameTest, AShownButtonInsideTheClientAreaIsDrawn) {
  match_.kavor().Down.Top = 7440 - 15;
  const auto frame = Compose();
  for (int x = 0; x < kWidth; ++x) {
    ASSERT_EQ(PixelAt(frame.get(), x, kHeight - 1), kWhite) << x;
    ASSERT_EQ(PixelAt(frame.get(), x, kHeight - 2), Rink(x, kHeight - 2)) << x;
  }
}

// A "0" in grey: ink centred in the field, with a hole in the middle and ink on all four sides of it.
TEST_F(FrameTest, BothFieldsShowZeroCentredInASunkenBorder) {
  const auto frame = Compose();
  for (const PixelRect& field : {kBlueField, kRedField}) {
    EXPECT_EQ(PixelAt(frame.get(), field.x, field.y), (Color{128, 128, 128})) << "sunken: dark top-left";
    EXPECT_EQ(PixelAt(frame.get(), field.x + field.w - 1, field.y + field.h - 1), kWhite)
        << "light bottom-right";
    int left = kWidth;
    int right = -1;
    int top = kHeight;
    int bottom = -1;
    for (int y = field.y + 2; y < field.y + field.h - 2; ++y) {
      for (int x = field.x + 2; x < field.x + field.w - 2; ++x) {
        const Color c = PixelAt(frame.get(), x, y);
        if (c == kWhite) {
          continue;
        }
        ASSERT_TRUE(c.r == c.g && c.g == c.b && c.r < 255) << "ink is grey";
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, left) << "no text in the field";
    EXPECT_GE(bottom - top + 1, 7) << "legible height";
    EXPECT_LE(std::abs((left + right) - (2 * field.x + field.w - 1)), 2) << "centred across";
    EXPECT_LE(std::abs((top + bottom) - (2 * field.y + field.h - 1)), 3) << "centred down";
    const int mid_x = (left + right) / 2;
    const int mid_y = (top + bottom) / 2;
    EXPECT_EQ(PixelAt(frame.get(), mid_x, mid_y), kWhite) << "a zero has a hole";
    for (const auto& [x, y] : {std::pair{mid_x, top}, {mid_x, bottom}, {left, mid_y}, {right, mid_y}}) {
      EXPECT_NE(PixelAt(frame.get(), x, y), kWhite) << "ring of the zero at " << x << "," << y;
    }
  }
  // Same text, same field size: the same pixels.
  for (int y = 0; y < kRedField.h; ++y) {
    for (int x = 0; x < kRedField.w; ++x) {
      ASSERT_EQ(PixelAt(frame.get(), kRedField.x + x, kRedField.y + y),
                PixelAt(frame.get(), kBlueField.x + x, kBlueField.y + y));
    }
  }
}

// Blue's figure moved to a place: what shows of it is its box cut to the client area, and everything
// else is as if the figure were not there.
struct PlaceCase {
  const char* name;
  float left;
  float top;
  PixelRect seen;  // in client pixels; empty when wholly outside
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class FigurePlaceTest : public FrameTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FigurePlaceTest, OnlyThePartInsideShows) {
  const PlaceCase& place = GetParam();
  rink::Kavor& kavor = match_.kavor();
  kavor.BluePlayer.Visible = false;
  const auto without = Compose();
  kavor.BluePlayer.Visible = true;
  kavor.BluePlayer.Move(place.left, place.top);
  const auto with = Compose();
  const ColorSet colours = FigureColours(platform::Picture::BlueFigure);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (place.seen.Contains(x, y)) {
        ASSERT_TRUE(colours.contains(Key(PixelAt(with.get(), x, y)))) << x << "," << y;
      } else {
        ASSERT_EQ(PixelAt(with.get(), x, y), PixelAt(without.get(), x, y)) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, FigurePlaceTest,
                         ::testing::Values(PlaceCase{"PartlyPastRightEdge", 12570, 3360, {838, 224, 10, 45}},
                                           PlaceCase{"PartlyPastLeftEdge", -300, 3360, {0, 224, 11, 45}},
                                           PlaceCase{"PartlyAboveTop", 10320, -450, {688, 0, 31, 15}},
                                           PlaceCase{"JustPastRightEdge", 12720, 3360, {}},
                                           PlaceCase{"JustBelowBottom", 10320, 7440, {}},
                                           PlaceCase{"FarRight", 1e9F, 3360, {}},
                                           PlaceCase{"FarLeft", -1e9F, 3360, {}},
                                           PlaceCase{"FarUp", 10320, -1e9F, {}},
                                           PlaceCase{"FarDownRight", 1e9F, 1e9F, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
