// The program icon as stored: three images in order with their sizes, depths, colour tables and masks,
// and the drawing in each: the sheared pane with its strips, the wedge, and the masked outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/embedded_assets.hpp"
#include "assets/picture_files.hpp"

namespace {

using assets::Colour;
using assets::IconEntry;

const assets::Icon& ProgramIcon() {
  static const assets::Icon icon = assets::DecodeIco(assets::ProgramIcon());
  return icon;
}

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kSilver{192, 192, 192};
constexpr Colour kGrey{128, 128, 128};

const std::vector<Colour> kStandardSixteen = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                              {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                              {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                              {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

struct IconCase {
  const char* name;
  std::size_t index;
  int size;
  int bitsPerPixel;
  int paneLeft, paneRight, paneTop, paneBottom;
  int wedgeLeft, wedgeRight, wedgeTop, wedgeBottom;
  bool twoColours;
};

class ProgramIconImage : public testing::TestWithParam<IconCase> {
 protected:
  [[nodiscard]] const IconEntry& Image() const { return ProgramIcon().images.at(GetParam().index); }
  [[nodiscard]] bool Drawn(int x, int y) const { return Image().mask.at(x, y) == 0; }
};

TEST(ProgramIconFile, HoldsThreeImages) {
  EXPECT_EQ(ProgramIcon().reserved, 0);
  EXPECT_EQ(ProgramIcon().type, 1) << "an icon, not a cursor";
  ASSERT_EQ(ProgramIcon().images.size(), 3U);
  const IconEntry& last = ProgramIcon().images.back();
  EXPECT_EQ(last.offset + last.bytes, assets::ProgramIcon().size()) << "the images fill the file";
}

TEST_P(ProgramIconImage, HasItsPlaceSizeDepthAndColourTable) {
  const IconCase& c = GetParam();
  const IconEntry& image = Image();
  EXPECT_EQ(image.width, c.size);
  EXPECT_EQ(image.height, c.size);
  EXPECT_EQ(image.colourCount, 1 << c.bitsPerPixel);
  EXPECT_EQ(image.planes, 1);
  EXPECT_EQ(image.bitsPerPixel, c.bitsPerPixel);
  EXPECT_EQ(image.headerWidth, c.size);
  EXPECT_EQ(image.headerHeight, 2 * c.size) << "colour bitmap and 1-bit mask";
  EXPECT_EQ(image.headerBitsPerPixel, c.bitsPerPixel);
  const std::uint32_t colourRow = (c.size * c.bitsPerPixel + 31) / 32 * 4;
  const std::uint32_t maskRow = (c.size + 31) / 32 * 4;
  EXPECT_EQ(image.bytes, 40 + 4 * (1U << c.bitsPerPixel) + (colourRow + maskRow) * c.size);
  if (c.twoColours) {
    EXPECT_EQ(image.palette, (std::vector<Colour>{kBlack, kWhite}));
  } else {
    EXPECT_EQ(image.palette, kStandardSixteen);
  }
}

TEST_P(ProgramIconImage, OutsideTheDrawingTheMaskIsSetOverBlackOrWhite) {
  const IconCase& c = GetParam();
  int drawnLeft = c.size;
  int drawnRight = -1;
  int drawnTop = c.size;
  int drawnBottom = -1;
  for (int y = 0; y < c.size; ++y) {
    for (int x = 0; x < c.size; ++x) {
      if (Drawn(x, y)) {
        drawnLeft = std::min(drawnLeft, x);
        drawnRight = std::max(drawnRight, x);
        drawnTop = std::min(drawnTop, y);
        drawnBottom = std::max(drawnBottom, y);
      } else {
        EXPECT_EQ(Image().ColourAt(x, y), c.twoColours ? kWhite : kBlack) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(drawnLeft, c.paneLeft);
  EXPECT_EQ(drawnRight, c.wedgeRight);
  EXPECT_EQ(drawnTop, c.paneTop);
  EXPECT_EQ(drawnBottom, c.paneBottom);
}

TEST_P(ProgramIconImage, PaneIsOutlinedWhiteWithStripsAndFallsToTheRight) {
  const IconCase& c = GetParam();
  int previousTop = -1;
  int previousBottom = -1;
  std::vector<int> tops;
  for (int x = c.paneLeft; x <= c.paneRight; ++x) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < c.size; ++y) {
      if (Drawn(x, y)) {
        top = top < 0 ? y : top;
        bottom = y;
      }
    }
    ASSERT_GE(top, 0) << "column " << x;
    if (x > c.paneRight - 1 || x < c.paneLeft + 1) {
      continue;
    }
    tops.push_back(top);
    EXPECT_EQ(Image().ColourAt(x, top), kBlack) << "top edge at " << x;
    EXPECT_EQ(Image().ColourAt(x, bottom), kBlack) << "bottom edge at " << x;
    EXPECT_EQ(Image().ColourAt(x, top + 1), c.twoColours ? kWhite : kCyan) << "strip at " << x;
    EXPECT_EQ(Image().ColourAt(x, bottom - 1), kWhite) << "pane at " << x;
    EXPECT_GE(top, previousTop) << "the top edge falls to the right";
    EXPECT_GE(bottom, previousBottom) << "the bottom edge falls to the right";
    previousTop = top;
    previousBottom = bottom;
    if (!c.twoColours) {
      // Below the cyan rows comes one silver row, then white.
      int y = top + 1;
      while (Image().ColourAt(x, y) == kCyan) {
        ++y;
      }
      EXPECT_EQ(Image().ColourAt(x, y), kSilver) << "silver strip at " << x;
      EXPECT_EQ(Image().ColourAt(x, y + 1), kWhite) << "pane below the strips at " << x;
    }
  }
  EXPECT_GT(tops.back(), tops.front());
  for (int y = c.paneTop; y <= c.paneBottom; ++y) {
    if (Drawn(c.paneLeft, y)) {
      EXPECT_EQ(Image().ColourAt(c.paneLeft, y), kBlack) << "left edge at " << y;
    }
  }
}

TEST_P(ProgramIconImage, WedgePointsRightFromTheLowerRightEdge) {
  const IconCase& c = GetParam();
  int previousHeight = c.size;
  for (int x = c.wedgeLeft; x <= c.wedgeRight; ++x) {
    int height = 0;
    for (int y = 0; y < c.size; ++y) {
      if (!Drawn(x, y)) {
        continue;
      }
      ++height;
      EXPECT_GE(y, c.wedgeTop);
      EXPECT_LE(y, c.wedgeBottom);
      EXPECT_EQ(Image().ColourAt(x, y), c.twoColours ? kBlack : kGrey) << x << "," << y;
    }
    EXPECT_GT(height, 0) << "column " << x;
    EXPECT_LE(height, previousHeight) << "the wedge narrows towards its tip";
    previousHeight = height;
    if (x == c.wedgeLeft) {
      EXPECT_EQ(height, c.wedgeBottom - c.wedgeTop + 1);
    }
  }
  EXPECT_EQ(previousHeight, 1) << "a pointed tip";
}

// The 32 x 32 pane's top edge: four steps of 4 pixels, one row each.
TEST(ProgramIconLarge, TopEdgeFallsInFourStepsOfFourPixels) {
  for (const std::size_t index : {0U, 1U}) {
    const IconEntry& image = ProgramIcon().images[index];
    for (int x = 6; x <= 21; ++x) {
      int top = 0;
      while (image.mask.at(x, top) != 0) {
        ++top;
      }
      EXPECT_EQ(top, 6 + (x - 6) / 4) << "image " << index << " column " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Images, ProgramIconImage,
    testing::Values(IconCase{"TwoColours32", 0, 32, 1, 5, 22, 6, 26, 23, 28, 21, 25, true},
                    IconCase{"SixteenColours32", 1, 32, 4, 5, 22, 6, 26, 23, 28, 21, 25, false},
                    IconCase{"SixteenColours16", 2, 16, 4, 2, 11, 3, 13, 12, 14, 10, 12, false}),
    [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

}  // namespace
