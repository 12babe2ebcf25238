// Both figure pictures as stored and as drawn: the GIF form and shared colour table, the canvas, where
// each part of Blue's player lies, the outline and halo around him, and Red's figure as his mirror image.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "assets/embedded_assets.hpp"
#include "assets/picture_files.hpp"

namespace {

using assets::Colour;
using assets::Gif;

// Decodes the file on the first call and keeps the result for the rest of the run, so the
// reference stays valid and the tests can call this once per pixel without decoding again. Passing
// the function itself as a parameter also puts the decoding off until a test runs.
const Gif& Blue() {
  static const Gif gif = assets::DecodeGif(assets::BlueFigure());
  return gif;
}
const Gif& Red() {
  static const Gif gif = assets::DecodeGif(assets::RedFigure());
  return gif;
}

// The files have no transparent colour, so the background is an ordinary colour that the tests
// must tell apart by its value.
constexpr Colour kCanvas{173, 173, 189};
constexpr Colour kTeamBlue{82, 99, 214};
constexpr Colour kTeamRed{255, 49, 0};
constexpr Colour kBlack{0, 0, 0};
// IsPlayer treats these six as outside the player, so adding or removing one moves the outline
// that the halo test walks along. That test also needs each of the six to appear in Blue's
// picture.
const std::set<Colour> kHalo = {{247, 206, 156}, {247, 222, 181}, {255, 231, 206},
                                {255, 247, 231}, {181, 156, 115}, {123, 99, 74}};
const std::set<Colour> kYellow = {{255, 206, 0}, {189, 156, 0}, {123, 99, 0}, {57, 49, 0}};
const std::set<Colour> kWood = {{198, 156, 115}, {148, 115, 82}, {99, 74, 57}, {49, 33, 24}};
const std::set<Colour> kJerseyCreases = {{123, 24, 0}, {189, 33, 0}, {57, 8, 0}};
const std::set<Colour> kTrouserCreases = {{41, 49, 107}, {57, 74, 156}, {16, 24, 49}};
const std::set<Colour> kCage = {{231, 231, 255}, {115, 115, 123}};
const std::set<Colour> kFace = {{255, 214, 198}, {255, 181, 173}};
constexpr Colour kBoot{74, 107, 123};
const std::set<Colour> kSteel = {{189, 189, 222}, {140, 140, 165}, {90, 90, 107}};

// An inner brace such as {kTeamBlue} makes a set of one colour. A colour given in several sets is
// kept once.
std::set<Colour> Union(std::initializer_list<std::set<Colour>> sets) {
  std::set<Colour> all;
  for (const auto& s : sets) {
    all.insert(s.begin(), s.end());
  }
  return all;
}

// Comes to 32 different colours. The tests expect all of the table's first 56 entries to be among
// them, so some entries must repeat a colour; that is why membership is tested by colour and not
// by index.
const std::set<Colour>& PartColours() {
  static const std::set<Colour> all = Union({{kCanvas, kTeamBlue, kTeamRed, kBlack, kBoot},
                                             kHalo,
                                             kYellow,
                                             kWood,
                                             kJerseyCreases,
                                             kTrouserCreases,
                                             kCage,
                                             kFace,
                                             kSteel});
  return all;
}

// The player himself: neither canvas nor halo.
bool IsPlayer(const Colour& c) {
  // Works by exclusion: a stray colour that belongs to no part also counts as player, and then has
  // to obey the outline rule.
  return c != kCanvas && !kHalo.contains(c);
}

struct FigureCase {
  const char* name;
  const Gif& (*gif)();
  int width;
  int height;
  Colour team;
  // Must be present in the shared table but absent from this figure's pixels.
  Colour other_team;
};

// GoogleTest finds this overload by the argument's type and prints the name for a parameter
// instead of its raw bytes.
void PrintTo(const FigureCase& c, std::ostream* out) {
  *out << c.name;
}

class FigurePicture : public testing::TestWithParam<FigureCase> {};

TEST_P(FigurePicture, IsOneWholeGif89aImageWithTheSharedColourTable) {
  const FigureCase& c = GetParam();
  const Gif& gif = c.gif();
  EXPECT_EQ(gif.signature, "GIF89a");
  EXPECT_EQ(gif.image_count, 1);
  EXPECT_EQ(gif.extension_blocks, 0) << "no extension block, so no transparent colour";
  EXPECT_FALSE(gif.local_colour_table);
  EXPECT_EQ(gif.image_left, 0);
  EXPECT_EQ(gif.image_top, 0);
  EXPECT_EQ(gif.image_width, c.width);
  EXPECT_EQ(gif.image_height, c.height);
  // Stops the test on a wrong size, because the loops below index up to entry 255.
  ASSERT_EQ(gif.colour_table.size(), 256U);
  // For Blue this compares the table with itself; the Red case is the one that proves the sharing.
  EXPECT_EQ(gif.colour_table, Blue().colour_table) << "both figures share one table";
  for (std::size_t i = 0; i < 56; ++i) {
    EXPECT_TRUE(PartColours().contains(gif.colour_table[i])) << "entry " << i;
  }
  for (std::size_t i = 56; i < 256; ++i) {
    EXPECT_EQ(gif.colour_table[i], kBlack) << "entry " << i;
  }
  // Searches the first 56 entries only, so the end of that range, not of the whole table, means
  // "not found".
  const auto table_has = [&](const Colour& colour) {
    return std::find(gif.colour_table.begin(), gif.colour_table.begin() + 56, colour) !=
           gif.colour_table.begin() + 56;
  };
  EXPECT_TRUE(table_has(kTeamBlue));
  EXPECT_TRUE(table_has(kTeamRed));
}

TEST_P(FigurePicture, UsesEntriesUpTo54AndOnlyItsOwnTeamColour) {
  const FigureCase& c = GetParam();
  std::set<Colour> used;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      // Entry 55 has to hold a part colour like those before it, yet no pixel may use it. The
      // assertion ends the test at the first bad pixel instead of reporting thousands.
      ASSERT_LE(c.gif().indices.at(x, y), 54) << x << "," << y;
      used.insert(c.gif().ColourAt(x, y));
    }
  }
  EXPECT_TRUE(used.contains(c.team));
  EXPECT_FALSE(used.contains(c.other_team));
  for (const Colour& colour : used) {
    EXPECT_TRUE(PartColours().contains(colour));
  }
}

INSTANTIATE_TEST_SUITE_P(Figures, FigurePicture,
                         testing::Values(FigureCase{"Blue", Blue, 64, 129, kTeamBlue, kTeamRed},
                                         FigureCase{"Red", Red, 63, 125, kTeamRed, kTeamBlue}),
                         [](const testing::TestParamInfo<FigureCase>& info) {
                           // GoogleTest builds the test's name from this, so the case names must
                           // be unique and hold only letters and digits.
                           return std::string(info.param.name);
                         });

TEST(BlueFigure, DrawingFillsItsBoxWithCanvasAllAround) {
  // The box starts inside out, beyond the opposite edges, so the first pixel found replaces all
  // four values. With no such pixel the start values stay and the checks fail.
  int left = 64;
  int right = -1;
  int top = 129;
  int bottom = -1;
  for (int y = 0; y < 129; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (Blue().ColourAt(x, y) != kCanvas) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_EQ(left, 0);
  // Columns 0 to 62 and rows 1 to 125 make a drawing of 63 x 125, the size of Red's whole picture.
  EXPECT_EQ(right, 62) << "column 63 is canvas";
  EXPECT_EQ(top, 1) << "row 0 is canvas";
  EXPECT_EQ(bottom, 125) << "rows 126-128 are canvas";
  for (const auto& [x, y] : std::vector<std::array<int, 2>>{{0, 0}, {63, 0}, {0, 128}, {63, 128}, {0, 126}}) {
    EXPECT_EQ(Blue().ColourAt(x, y), kCanvas) << "corner " << x << "," << y;
  }
}

// A part of the player: the pixels of its colours within a band of rows and columns that holds it alone.
struct PartCase {
  const char* name;
  std::set<Colour> colours;
  // The area searched, both ends included. It separates parts that share a colour: yellow is the
  // upper glove in rows 0-58, the lower glove in rows 60-83 and the waistband from row 84.
  int band_left, band_right, band_top, band_bottom;
  int left, right, top, bottom;  // the part's box
};

void PrintTo(const PartCase& p, std::ostream* out) {
  *out << p.name;
}

class BluePart : public testing::TestWithParam<PartCase> {};

// Each part's own colours reach its box on every side; its black outline may take the box's last pixel.
TEST_P(BluePart, LiesInItsBox) {
  const PartCase& p = GetParam();
  int left = 64;
  int right = -1;
  int top = 129;
  int bottom = -1;
  for (int y = p.band_top; y <= p.band_bottom; ++y) {
    for (int x = p.band_left; x <= p.band_right; ++x) {
      if (p.colours.contains(Blue().ColourAt(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // With no matching pixel right is still -1, and the box checks would only report misleading
  // numbers.
  ASSERT_GE(right, 0) << "no pixels";
  // Each side may fall one pixel short of the box but never outside it: UpperGlove, with its box
  // from column 45 to 54, must start at 45 or 46 and end at 53 or 54.
  EXPECT_GE(left, p.left);
  EXPECT_LE(left, p.left + 1);
  EXPECT_LE(right, p.right);
  EXPECT_GE(right, p.right - 1);
  EXPECT_GE(top, p.top);
  EXPECT_LE(top, p.top + 1);
  EXPECT_LE(bottom, p.bottom);
  EXPECT_GE(bottom, p.bottom - 1);
}

// These three must stay below the sets they are built from: objects at namespace scope in one file
// are initialised from top to bottom.
const std::set<Colour> kJersey = Union({{kTeamBlue}, kJerseyCreases});
const std::set<Colour> kTrousers = Union({{kTeamBlue}, kTrouserCreases});
// Black outlines the whole player, so for this part it is the band, rows 0 to 28, that keeps other
// outlines out.
const std::set<Colour> kBlade = Union({{kBlack}, kWood});

// Jersey and trousers share the team colour and both bands include row 92. Their boxes end at row
// 91 and start at row 94, so a team-blue pixel in row 92 fails both cases. Boots and skate blades
// are split by column instead, at 29/30.
INSTANTIATE_TEST_SUITE_P(Parts, BluePart,
                         testing::Values(

                             PartCase{"HelmetAndJersey", kJersey, 0, 63, 0, 92, 4, 50, 39, 91},
                             PartCase{"Trousers", kTrousers, 0, 63, 92, 128, 14, 44, 94, 107},
                             PartCase{"WaistBand", kYellow, 0, 63, 84, 128, 14, 43, 87, 94},
                             PartCase{"UpperGlove", kYellow, 0, 63, 0, 58, 45, 54, 39, 56},
                             PartCase{"LowerGlove", kYellow, 0, 63, 60, 83, 26, 44, 63, 80},
                             PartCase{"StickBlade", kBlade, 0, 63, 0, 28, 44, 56, 10, 28},
                             PartCase{"FrontBoot", {kBoot}, 0, 29, 0, 128, 6, 20, 109, 116},
                             PartCase{"BackBoot", {kBoot}, 30, 63, 0, 128, 40, 48, 100, 114},
                             PartCase{"FrontSkateBlade", kSteel, 0, 29, 0, 128, 6, 22, 114, 122},
                             PartCase{"BackSkateBlade", kSteel, 30, 63, 0, 128, 44, 54, 103, 118}),
                         [](const testing::TestParamInfo<PartCase>& info) {
                           return std::string(info.param.name);
                         });

// Only the left and top sides are measured as extremes. The right and lower limits are checked as
// stretches free of player pixels: column 28 down to row 48, and row 67 up to column 10.
TEST(BlueFigure, HeadWithHelmetAndCageSpansItsBox) {
  int left = 64;
  int top = 129;
  for (int y = 0; y <= 66; ++y) {
    for (int x = 0; x <= 27; ++x) {
      if (IsPlayer(Blue().ColourAt(x, y))) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  }
  EXPECT_EQ(left, 3);
  EXPECT_EQ(top, 39);
  for (int y = 0; y <= 48; ++y) {
    EXPECT_FALSE(IsPlayer(Blue().ColourAt(28, y))) << "right of the head at 28," << y;
  }
  for (int x = 0; x <= 10; ++x) {
    EXPECT_FALSE(IsPlayer(Blue().ColourAt(x, 67))) << "below the head at " << x << ",67";
  }
}

TEST(BlueFigure, FaceLooksLeftBehindItsCage) {
  int cage_left = 64;
  int face_left = 64;
  int helmet_right = -1;
  for (int y = 39; y <= 66; ++y) {
    for (int x = 0; x <= 27; ++x) {
      const Colour& c = Blue().ColourAt(x, y);
      cage_left = kCage.contains(c) ? std::min(cage_left, x) : cage_left;
      face_left = kFace.contains(c) ? std::min(face_left, x) : face_left;
      // The jersey is team blue too, so only rows above 60 count as helmet.
      helmet_right = c == kTeamBlue && y < 60 ? std::max(helmet_right, x) : helmet_right;
    }
  }
  EXPECT_LE(cage_left, face_left);
  // Also catches a missing face, since face_left would still be 64; a missing cage fails the check
  // before it in the same way.
  EXPECT_LE(face_left, 6);
  EXPECT_GE(helmet_right, 24) << "the helmet covers the back of the head";
}

TEST(BlueFigure, ShaftRunsFromTheBladeThroughBothHandsToItsEnd) {
  // Reports whether any wood pixel lies in the window, not that the shaft is unbroken there. The
  // three windows fit around the glove boxes, rows 39-56 and 63-80.
  const auto wood_in_rows = [](int top, int bottom, int left, int right) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (kWood.contains(Blue().ColourAt(x, y))) {
          return true;
        }
      }
    }
    return false;
  };
  EXPECT_TRUE(wood_in_rows(29, 38, 40, 58)) << "between the blade and the upper hand";
  EXPECT_TRUE(wood_in_rows(57, 62, 30, 50)) << "between the hands";
  EXPECT_TRUE(wood_in_rows(81, 88, 26, 36)) << "below the lower hand";
  int lowest = -1;
  int lowest_x = -1;
  // The scan runs downwards and left to right, so the last hit is the rightmost wood pixel of the
  // lowest row that has wood. Row 29 is the first below the stick blade's box.
  for (int y = 29; y < 129; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (kWood.contains(Blue().ColourAt(x, y))) {
        lowest = y;
        lowest_x = x;
      }
    }
  }
  EXPECT_NEAR(lowest, 86, 2);
  EXPECT_NEAR(lowest_x, 30, 2);
}

TEST(BlueFigure, PlayerIsOutlinedInBlackInsideAPeachHalo) {
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  // Reads canvas outside the picture, so a player pixel on the picture's edge counts as open on
  // that side and must be black, and the searches below need no bounds checks.
  const auto colour_at = [](int x, int y) {
    return x >= 0 && y >= 0 && x < 64 && y < 129 ? Blue().ColourAt(x, y) : kCanvas;
  };
  int edge = 0;
  for (int y = 0; y < 129; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (!IsPlayer(colour_at(x, y))) {
        continue;
      }
      for (const auto& [dx, dy] : kSides) {
        if (IsPlayer(colour_at(x + dx, y + dy))) {
          continue;
        }
        // Counts open sides, not pixels: a corner pixel open to the left and above adds two. The
        // minimum of 200 below shows that the outline checks really ran.
        ++edge;
        EXPECT_EQ(colour_at(x, y), kBlack) << "outline at " << x << "," << y;
        // Two halo pixels at least before the canvas, unless the picture's edge or the player comes first.
        for (int step = 1; step <= 2; ++step) {
          const int hx = x + step * dx;
          const int hy = y + step * dy;
          // The first step cannot meet the player, as that neighbour was just found not to be one;
          // the second can, across a gap one pixel wide. From a player pixel at x = 1 facing left,
          // x = 0 must be halo and the second step leaves the picture.
          if (hx < 0 || hy < 0 || hx >= 64 || hy >= 129 || IsPlayer(colour_at(hx, hy))) {
            break;
          }
          EXPECT_TRUE(kHalo.contains(colour_at(hx, hy))) << "halo at " << hx << "," << hy;
        }
      }
    }
  }
  EXPECT_GT(edge, 200);
  std::set<Colour> halo_used;
  for (int y = 0; y < 129; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (kHalo.contains(colour_at(x, y))) {
        halo_used.insert(colour_at(x, y));
      }
    }
  }
  // Only halo colours were collected, so equality means that each of the six occurs.
  EXPECT_EQ(halo_used, kHalo) << "the halo with its paler outside and darker inside";
  // The halo's own peach lies within 3 pixels of the player.
  for (int y = 0; y < 129; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (colour_at(x, y) != Colour{247, 206, 156}) {
        continue;
      }
      bool near = false;
      // Looks through a 7 x 7 square, so a player pixel three columns and three rows away still
      // counts as near.
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
          near = near || IsPlayer(colour_at(x + dx, y + dy));
        }
      }
      EXPECT_TRUE(near) << "peach far from the player at " << x << "," << y;
    }
  }
}

TEST(RedFigure, IsBlueMirroredAndTwoRowsHigherInRedOrange) {
  for (int y = 0; y < 125; ++y) {
    for (int x = 0; x < 63; ++x) {
      // Red's (0, 0) is Blue's (62, 2) and Red's (62, 124) is Blue's (0, 126). Blue's canvas
      // column 63 and his top two rows have no counterpart in Red.
      const Colour blue = Blue().ColourAt(62 - x, y + 2);
      // Only the team colour is exchanged; creases, outline, halo and canvas must match exactly.
      ASSERT_EQ(Red().ColourAt(x, y), blue == kTeamBlue ? kTeamRed : blue) << x << "," << y;
    }
  }
}

}  // namespace
