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

// Decoded on the first call and kept for the whole run, so the tests share one icon and references
// into it stay valid. Inside the body, assets::ProgramIcon() is the stored bytes, not this
// function.
const assets::Icon& ProgramIcon() {
  static const assets::Icon icon = assets::DecodeIco(assets::ProgramIcon());
  return icon;
}

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kSilver{192, 192, 192};
constexpr Colour kGrey{128, 128, 128};

// Compared as a whole vector, so the order of the entries counts as well as their values.
const std::vector<Colour> kStandardSixteen = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                              {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                              {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                              {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// What one stored image should hold. The pane and wedge bounds are inclusive pixel columns and
// rows, and in each case the wedge starts one column right of the pane: 22 then 23, or 11 then 12.
struct IconCase {
  const char* name;
  std::size_t index;
  int size;
  int bits_per_pixel;
  int pane_left, pane_right, pane_top, pane_bottom;
  int wedge_left, wedge_right, wedge_top, wedge_bottom;
  bool two_colours;
};

class ProgramIconImage : public testing::TestWithParam<IconCase> {
 protected:
  [[nodiscard]] const IconEntry& Image() const { return ProgramIcon().images.at(GetParam().index); }
  // A mask bit of 0 marks a pixel of the drawing; a set bit lets the background through.
  [[nodiscard]] bool Drawn(int x, int y) const { return Image().mask.at(x, y) == 0; }
};

TEST(ProgramIconFile, HoldsThreeImages) {
  EXPECT_EQ(ProgramIcon().reserved, 0);
  EXPECT_EQ(ProgramIcon().type, 1) << "an icon, not a cursor";
  // Stops the test here on a wrong count, since back() below needs at least one image.
  ASSERT_EQ(ProgramIcon().images.size(), 3U);
  const IconEntry& last = ProgramIcon().images.back();
  EXPECT_EQ(last.offset + last.bytes, assets::ProgramIcon().size()) << "the images fill the file";
}

TEST_P(ProgramIconImage, HasItsPlaceSizeDepthAndColourTable) {
  const IconCase& c = GetParam();
  const IconEntry& image = Image();
  EXPECT_EQ(image.width, c.size);
  EXPECT_EQ(image.height, c.size);
  // One bit gives 2 colours, four bits give 16.
  EXPECT_EQ(image.colour_count, 1 << c.bits_per_pixel);
  EXPECT_EQ(image.planes, 1);
  EXPECT_EQ(image.bits_per_pixel, c.bits_per_pixel);
  EXPECT_EQ(image.header_width, c.size);
  EXPECT_EQ(image.header_height, 2 * c.size) << "colour bitmap and 1-bit mask";
  EXPECT_EQ(image.header_bits_per_pixel, c.bits_per_pixel);
  // Bitmap rows are padded to whole 32-bit words. A row of 32 pixels at 4 bits takes 16 bytes; a
  // 16-pixel mask row needs only 2 bytes but takes 4.
  const std::uint32_t colour_row = (c.size * c.bits_per_pixel + 31) / 32 * 4;
  const std::uint32_t mask_row = (c.size + 31) / 32 * 4;
  // The 40-byte header, 4 bytes for each colour table entry, then both bitmaps. The 16 x 16 image
  // gives 40 + 64 + (8 + 4) * 16 = 296 bytes.
  EXPECT_EQ(image.bytes, 40 + 4 * (1U << c.bits_per_pixel) + (colour_row + mask_row) * c.size);
  if (c.two_colours) {
    EXPECT_EQ(image.palette, (std::vector<Colour>{kBlack, kWhite}));
  } else {
    EXPECT_EQ(image.palette, kStandardSixteen);
  }
}

TEST_P(ProgramIconImage, OutsideTheDrawingTheMaskIsSetOverBlackOrWhite) {
  const IconCase& c = GetParam();
  // The extents start inside out, so the first drawn pixel sets all four, and an image with
  // nothing drawn fails the checks below.
  int drawn_left = c.size;
  int drawn_right = -1;
  int drawn_top = c.size;
  int drawn_bottom = -1;
  for (int y = 0; y < c.size; ++y) {
    for (int x = 0; x < c.size; ++x) {
      if (Drawn(x, y)) {
        drawn_left = std::min(drawn_left, x);
        drawn_right = std::max(drawn_right, x);
        drawn_top = std::min(drawn_top, y);
        drawn_bottom = std::max(drawn_bottom, y);
      } else {
        EXPECT_EQ(Image().ColourAt(x, y), c.two_colours ? kWhite : kBlack) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(drawn_left, c.pane_left);
  // The wedge sets only the right extent: its rows lie within the pane's, such as 21 to 25 within
  // 6 to 26.
  EXPECT_EQ(drawn_right, c.wedge_right);
  EXPECT_EQ(drawn_top, c.pane_top);
  EXPECT_EQ(drawn_bottom, c.pane_bottom);
}

TEST_P(ProgramIconImage, PaneIsOutlinedWhiteWithStripsAndFallsToTheRight) {
  const IconCase& c = GetParam();
  int previous_top = -1;
  int previous_bottom = -1;
  std::vector<int> tops;
  for (int x = c.pane_left; x <= c.pane_right; ++x) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < c.size; ++y) {
      if (Drawn(x, y)) {
        // Keeps the first drawn row as top, while bottom moves on to the last one.
        top = top < 0 ? y : top;
        bottom = y;
      }
    }
    // Without a drawn pixel top would stay -1 and the colour lookups below would start outside the
    // image, so the test ends here.
    ASSERT_GE(top, 0) << "column " << x;
    // The pane's first and last columns need only hold something drawn. The strip checks cover the
    // columns between, 6 to 21 in the large images.
    if (x > c.pane_right - 1 || x < c.pane_left + 1) {
      continue;
    }
    tops.push_back(top);
    EXPECT_EQ(Image().ColourAt(x, top), kBlack) << "top edge at " << x;
    EXPECT_EQ(Image().ColourAt(x, bottom), kBlack) << "bottom edge at " << x;
    EXPECT_EQ(Image().ColourAt(x, top + 1), c.two_colours ? kWhite : kCyan) << "strip at " << x;
    EXPECT_EQ(Image().ColourAt(x, bottom - 1), kWhite) << "pane at " << x;
    // Equal neighbours pass, because the edge falls in steps several columns wide. The start value
    // of -1 lets the first column through.
    EXPECT_GE(top, previous_top) << "the top edge falls to the right";
    EXPECT_GE(bottom, previous_bottom) << "the bottom edge falls to the right";
    previous_top = top;
    previous_bottom = bottom;
    if (!c.two_colours) {
      // Below the cyan rows comes one silver row, then white.
      int y = top + 1;
      // Steps over however many cyan rows there are, so the strip may differ in height between the
      // image sizes.
      while (Image().ColourAt(x, y) == kCyan) {
        ++y;
      }
      EXPECT_EQ(Image().ColourAt(x, y), kSilver) << "silver strip at " << x;
      EXPECT_EQ(Image().ColourAt(x, y + 1), kWhite) << "pane below the strips at " << x;
    }
  }
  // The comparisons between neighbours would also pass a level edge; this one demands a real fall
  // across the pane.
  EXPECT_GT(tops.back(), tops.front());
  for (int y = c.pane_top; y <= c.pane_bottom; ++y) {
    if (Drawn(c.pane_left, y)) {
      EXPECT_EQ(Image().ColourAt(c.pane_left, y), kBlack) << "left edge at " << y;
    }
  }
}

TEST_P(ProgramIconImage, WedgePointsRightFromTheLowerRightEdge) {
  const IconCase& c = GetParam();
  // Starting at the full image height lets the first wedge column have any height here; its exact
  // height is checked separately below.
  int previous_height = c.size;
  for (int x = c.wedge_left; x <= c.wedge_right; ++x) {
    int height = 0;
    for (int y = 0; y < c.size; ++y) {
      if (!Drawn(x, y)) {
        continue;
      }
      ++height;
      EXPECT_GE(y, c.wedge_top);
      EXPECT_LE(y, c.wedge_bottom);
      EXPECT_EQ(Image().ColourAt(x, y), c.two_colours ? kBlack : kGrey) << x << "," << y;
    }
    EXPECT_GT(height, 0) << "column " << x;
    EXPECT_LE(height, previous_height) << "the wedge narrows towards its tip";
    previous_height = height;
    // Only the first column must fill the wedge's whole height, 25 - 21 + 1 = 5 rows in the large
    // images.
    if (x == c.wedge_left) {
      EXPECT_EQ(height, c.wedge_bottom - c.wedge_top + 1);
    }
  }
  // After the loop this holds the height of the last column, the tip.
  EXPECT_EQ(previous_height, 1) << "a pointed tip";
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
      // Integer division makes the steps: columns 6 to 9 give row 6, column 10 gives row 7, and
      // column 21 gives row 9.
      EXPECT_EQ(top, 6 + (x - 6) / 4) << "image " << index << " column " << x;
    }
  }
}

// The lambda makes each case's name part of its test's name, so the names must be unique and hold
// only characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Images, ProgramIconImage,
    testing::Values(IconCase{"TwoColours32", 0, 32, 1, 5, 22, 6, 26, 23, 28, 21, 25, true},
                    IconCase{"SixteenColours32", 1, 32, 4, 5, 22, 6, 26, 23, 28, 21, 25, false},
                    IconCase{"SixteenColours16", 2, 16, 4, 2, 11, 3, 13, 12, 14, 10, 12, false}),
    [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

}  // namespace
