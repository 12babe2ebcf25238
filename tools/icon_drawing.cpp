// Draws the program icon: a sheared white pane with a cyan and a silver strip and a grey wedge, in a
// two-colour 32 x 32 image and 16-colour 32 x 32 and 16 x 16 images.
#include "tools/icon_drawing.hpp"

namespace tools {

namespace {

// The standard 16-colour table.
const std::vector<Color> kSixteenColours = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
const std::vector<Color> kTwoColours = {{0, 0, 0}, {255, 255, 255}};

enum Ink : std::uint8_t { kBlank, kBlack, kWhite, kCyan, kSilver, kGrey };

// Where the drawing sits in an image of one size (pixels, both ends included).
struct IconLayout {
  int size;
  int pane_left;
  int pane_right;
  int pane_top;     // top edge at the pane's left end
  int pane_bottom;  // bottom edge at the pane's left end
  int step_width;   // the top and bottom edges fall one row every step_width pixels to the right
  int cyan_rows;
  int wedge_left;
  int wedge_tip;
  int wedge_middle;  // the wedge's middle row; it spans two rows above and below at its base
  int wedge_half;
};

constexpr IconLayout kLarge{32, 5, 22, 6, 23, 4, 2, 23, 28, 23, 2};
constexpr IconLayout kSmall{16, 2, 11, 3, 12, 4, 1, 12, 14, 11, 1};

Raster<Ink> DrawInks(const IconLayout& l) {
  Raster<Ink> inks(l.size, l.size, kBlank);
  for (int x = l.pane_left; x <= l.pane_right; ++x) {
    // The outline's columns share the step of the pixel next to them inside the pane.
    const int inner = std::min(std::max(x, l.pane_left + 1), l.pane_right - 1);
    const int drop = (inner - l.pane_left - 1) / l.step_width;
    const int top = l.pane_top + drop;
    const int bottom = l.pane_bottom + drop;
    for (int y = top; y <= bottom; ++y) {
      Ink ink = kWhite;
      if (x == l.pane_left || x == l.pane_right || y == top || y == bottom) {
        ink = kBlack;
      } else if (y <= top + l.cyan_rows) {
        ink = kCyan;
      } else if (y == top + l.cyan_rows + 1) {
        ink = kSilver;
      }
      inks.at(x, y) = ink;
    }
  }
  // The wedge narrows from its base on the pane's right edge to its tip.
  const int length = l.wedge_tip - l.wedge_left + 1;
  for (int x = l.wedge_left; x <= l.wedge_tip; ++x) {
    const int half = l.wedge_half - (x - l.wedge_left) * (l.wedge_half + 1) / length;
    for (int y = l.wedge_middle - half; y <= l.wedge_middle + half; ++y) {
      inks.at(x, y) = kGrey;
    }
  }
  return inks;
}

IconImage Render(const Raster<Ink>& inks, bool two_colours) {
  IconImage image{two_colours ? 1 : 4, two_colours ? kTwoColours : kSixteenColours,
                  IndexedImage(inks.width, inks.height, 0), IndexedImage(inks.width, inks.height, 0)};
  for (int y = 0; y < inks.height; ++y) {
    for (int x = 0; x < inks.width; ++x) {
      const Ink ink = inks.at(x, y);
      image.mask.at(x, y) = ink == kBlank ? 1 : 0;
      std::uint8_t colour = 0;
      if (two_colours) {
        // White outside the drawing inverts the background on a two-colour display.
        colour = (ink == kBlank || ink == kWhite || ink == kCyan || ink == kSilver) ? 1 : 0;
      } else {
        constexpr std::uint8_t kEntries[] = {0, 0, 15, 14, 7, 8};
        colour = kEntries[ink];
      }
      image.colours.at(x, y) = colour;
    }
  }
  return image;
}

}  // namespace

std::vector<IconImage> DrawProgramIcon() {
  const Raster<Ink> large = DrawInks(kLarge);
  return {Render(large, true), Render(large, false), Render(DrawInks(kSmall), false)};
}

}  // namespace tools
