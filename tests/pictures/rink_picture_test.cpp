// The rink picture as stored and as drawn: bitmap form, the ice's colours and flecks, the centre line with
// its strips, the centre ring's extents, stroke and soft edge, the fringe, and that nothing else is marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "assets/embedded_assets.hpp"
#include "assets/picture_files.hpp"

namespace {

using assets::Colour;
using assets::Grid;

constexpr Colour Grey(int v) {
  return {v, v, v};
}
// Not a pure grey, as its blue is 164, so Grey() cannot build it.
constexpr Colour kIceLight{160, 160, 164};
constexpr Colour kIceDark = Grey(153);
constexpr Colour kFringe = Grey(150);
constexpr Colour kWarmFleck{255, 251, 240};
// The colours counted as white in the line's core and in the stroke. The greys of the soft edges
// are in neither this set nor kSurface.
const std::set<Colour> kWhites = {Grey(255), Grey(248), kWarmFleck};
// The fringe counts as surface, so the ring's measured edges lie where the fringe ends and the
// stroke begins.
const std::set<Colour> kSurface = {kIceLight, kIceDark, kFringe};

constexpr int kWidth = 849;
constexpr int kHeight = 506;

const Grid<Colour>& Rink() {
  static const Grid<Colour> rink = assets::DecodeBmp24(assets::RinkPicture());
  return rink;
}

bool IsSurface(const Colour& c) {
  return kSurface.contains(c);
}
bool IsWhite(const Colour& c) {
  return kWhites.contains(c);
}
// Columns of the centre line and the strips beside it.
bool InLineBand(int x) {
  // From left to right: strip 405 to 408, soft edge 409 to 411, core 412 to 420, soft edge 421 to
  // 423, strip 424 to 427.
  return x >= 405 && x <= 427;
}

TEST(RinkPictureStoredForm, IsAnUncompressed24BitBottomUpBitmapWithoutColourTable) {
  const auto bytes = assets::RinkPicture();
  // Each row is padded to a multiple of 4 bytes: 849 * 3 = 2547 becomes 2548.
  const std::uint32_t row_bytes = (kWidth * 3 + 3) / 4 * 4;
  // The fixed offsets read below need the headers to be there, so a wrong size ends the test
  // first.
  ASSERT_EQ(bytes.size(), 54 + row_bytes * kHeight);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(assets::ReadU32(bytes, 2), bytes.size());
  EXPECT_EQ(assets::ReadU32(bytes, 10), 54U) << "pixels follow the headers: no colour table";
  EXPECT_EQ(assets::ReadU32(bytes, 14), 40U);
  EXPECT_EQ(assets::ReadU32(bytes, 18), static_cast<std::uint32_t>(kWidth));
  EXPECT_EQ(assets::ReadU32(bytes, 22), static_cast<std::uint32_t>(kHeight)) << "positive: bottom-up";
  EXPECT_EQ(assets::ReadU16(bytes, 26), 1U);
  EXPECT_EQ(assets::ReadU16(bytes, 28), 24U);
  EXPECT_EQ(assets::ReadU32(bytes, 30), 0U) << "uncompressed";
  EXPECT_EQ(assets::ReadU32(bytes, 46), 0U) << "no colour table entries";
}

TEST(RinkPicture, HoldsExactlyFifteenGreysAndNearWhites) {
  const std::set<Colour> expected = {kIceLight,  kIceDark,  kFringe,   Grey(255), Grey(248),
                                     kWarmFleck, Grey(241), Grey(234), Grey(227), Grey(221),
                                     Grey(215),  Grey(204), Grey(203), Grey(192), Grey(178)};
  // Comparing whole sets catches both a stray colour and one that no longer occurs.
  const std::set<Colour> found(Rink().pixels.begin(), Rink().pixels.end());
  EXPECT_EQ(found, expected);
}

// Plain ice: away from the line band and the ring with its fringe.
bool IsPlainIce(int x, int y) {
  // Both zones carry a margin: 5 columns on each side of the line band, and 7 pixels round the
  // ring's outer box of 292 to 543 by 167 to 327.
  const bool near_line = x >= 400 && x <= 432;
  const bool near_ring = x >= 285 && x <= 550 && y >= 160 && y <= 334;
  return !near_line && !near_ring;
}

// The share of light pixels is measured twice, over the whole picture and tile by tile, so that an
// uneven spread cannot hide behind a correct total.
TEST(RinkPicture, IceIsThreeQuartersLightGreyOneQuarterDarkSpreadEvenly) {
  constexpr int kTilesAcross = 8;
  constexpr int kTilesDown = 5;
  std::array<std::array<int, kTilesDown>, kTilesAcross> light{};
  std::array<std::array<int, kTilesDown>, kTilesAcross> all{};
  long light_total = 0;
  long dark_total = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Colour& c = Rink().at(x, y);
      // The totals take in ice-coloured pixels anywhere, including the strips and the ring's hole;
      // the tiles count plain ice only.
      light_total += c == kIceLight ? 1 : 0;
      dark_total += c == kIceDark ? 1 : 0;
      if (IsPlainIce(x, y)) {
        ASSERT_TRUE(c == kIceLight || c == kIceDark) << "a mark at " << x << "," << y;
        // Scales the column to a tile number that stays in range: the last column, 848, gives 848
        // * 8 / 849 = 7. Rows work the same way with 5 tiles.
        auto& tile_light = light[static_cast<std::size_t>(x * kTilesAcross / kWidth)];
        auto& tile_all = all[static_cast<std::size_t>(x * kTilesAcross / kWidth)];
        tile_light[static_cast<std::size_t>(y * kTilesDown / kHeight)] += c == kIceLight ? 1 : 0;
        tile_all[static_cast<std::size_t>(y * kTilesDown / kHeight)] += 1;
      }
    }
  }
  EXPECT_NEAR(static_cast<double>(light_total) / static_cast<double>(light_total + dark_total), 0.75, 0.02);
  int tiles = 0;
  for (int tx = 0; tx < kTilesAcross; ++tx) {
    for (int ty = 0; ty < kTilesDown; ++ty) {
      const auto i = static_cast<std::size_t>(tx);
      const auto j = static_cast<std::size_t>(ty);
      // A full tile holds over 10,000 pixels. With few left, the share would be too rough for the
      // tolerance, and with none the division would fail.
      if (all[i][j] < 1000) {
        continue;  // the tile lies mostly under the marks
      }
      ++tiles;
      EXPECT_NEAR(static_cast<double>(light[i][j]) / all[i][j], 0.75, 0.04) << "tile " << tx << "," << ty;
    }
  }
  // At least 36 of the 40 tiles must have been measured, so skipping cannot empty the test.
  EXPECT_GE(tiles, 36);
}

TEST(RinkPicture, DarkFlecksAreBuiltOfBlocksAtLeastTwoPixelsEachWay) {
  const auto dark = [](int x, int y) {
    // Points outside the picture count as not dark, so a square reaching over the border never
    // qualifies.
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && Rink().at(x, y) == kIceDark;
  };
  int single = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!IsPlainIce(x, y) || !dark(x, y)) {
        continue;
      }
      bool in_square = false;
      // A pixel belongs to four possible 2 x 2 squares; dx and dy choose the upper left corner of
      // each. One wholly dark square is enough.
      for (int dy = -1; dy <= 0; ++dy) {
        for (int dx = -1; dx <= 0; ++dx) {
          in_square = in_square || (dark(x + dx, y + dy) && dark(x + dx + 1, y + dy) &&
                                    dark(x + dx, y + dy + 1) && dark(x + dx + 1, y + dy + 1));
        }
      }
      single += in_square ? 0 : 1;
    }
  }
  EXPECT_EQ(single, 0) << "dark pixels that lie in no 2 x 2 dark square";
}

// A stretch of one row, both end columns included, and the colours its pixels may have.
struct MarkCase {
  const char* what;
  int y;
  int first_x;
  int last_x;
  std::set<Colour> allowed;
};

class RinkMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(RinkMarks, ColumnsOfARowHoldTheirColours) {
  const MarkCase& m = GetParam();
  for (int x = m.first_x; x <= m.last_x; ++x) {
    // Each pixel need only have one of the allowed colours. That both colours of a mixed stretch
    // really occur is left to the test of the left strip and the line.
    EXPECT_TRUE(m.allowed.contains(Rink().at(x, m.y))) << m.what << " at " << x << "," << m.y;
  }
}

// The top two rows of the line are dimmer than the rest, so they have their own cases; the full
// colours are sampled from row 2 down to the last row, 505.
INSTANTIATE_TEST_SUITE_P(
    CentreLine, RinkMarks,
    testing::Values(MarkCase{"dim core, top row", 0, 412, 420, {Grey(204)}},
                    MarkCase{"dim core, second row", 1, 412, 420, {Grey(204)}},
                    MarkCase{"dim left edge", 0, 409, 411, {Grey(178)}},
                    MarkCase{"dim right edge", 1, 421, 423, {Grey(178)}},
                    MarkCase{"left strip at the top", 0, 405, 408, {kFringe, kIceDark}},
                    MarkCase{"right strip at the top", 1, 424, 427, {kIceDark}},
                    MarkCase{"core", 2, 412, 420, kWhites}, MarkCase{"core", 120, 412, 420, kWhites},
                    MarkCase{"core in the ring's hole", 248, 412, 420, kWhites},
                    MarkCase{"core", 505, 412, 420, kWhites},
                    MarkCase{"left soft edge", 2, 409, 411, {Grey(215)}},
                    MarkCase{"left soft edge", 400, 409, 411, {Grey(215)}},
                    MarkCase{"right soft edge", 60, 421, 423, {Grey(192)}},
                    MarkCase{"right soft edge", 505, 421, 423, {Grey(192)}},
                    MarkCase{"left strip", 50, 405, 408, {kFringe, kIceDark}},
                    MarkCase{"left strip in the hole", 250, 405, 408, {kFringe, kIceDark}},
                    MarkCase{"right strip", 450, 424, 427, {kIceDark}},
                    MarkCase{"right strip in the hole", 200, 424, 427, {kIceDark}},
                    MarkCase{"ice left of the strips", 80, 396, 404, {kIceLight, kIceDark}},
                    MarkCase{"ice right of the strips", 480, 428, 436, {kIceLight, kIceDark}}));

// Everything in the ring that is neither ice nor fringe.
bool IsRing(int x, int y) {
  // Judged by colour alone, so the centre line's core and soft edges pass too. Callers that
  // measure the ring have to leave out the line band.
  return !IsSurface(Rink().at(x, y));
}

TEST(RinkPicture, LeftStripHasBothItsGreysAndTheLineHasBothFleckColours) {
  std::map<Colour, int> strip;
  std::map<Colour, int> core;
  // Starts below the two dim rows, whose core is Grey(204) and holds no flecks.
  for (int y = 2; y < kHeight; ++y) {
    for (int x = 405; x <= 408; ++x) {
      ++strip[Rink().at(x, y)];
    }
    for (int x = 412; x <= 420; ++x) {
      ++core[Rink().at(x, y)];
    }
  }
  EXPECT_GT(strip[kFringe], 0);
  EXPECT_GT(strip[kIceDark], 0);
  // Nine core columns over 504 rows make 4536 pixels, so the flecks must number fewer than 453.
  const int core_count = 9 * (kHeight - 2);
  EXPECT_GT(core[Grey(248)], 0);
  EXPECT_GT(core[kWarmFleck], 0);
  EXPECT_LT(core[Grey(248)] + core[kWarmFleck], core_count / 10) << "only a few flecks";
}

// Grows to enclose the points added, with inclusive edges. It starts inside out, beyond any
// coordinate in the picture, so the first point sets all four sides.
struct Box {
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

TEST(RinkPicture, RingOuterEdgeSpansItsBox) {
  Box ring;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The line runs the full height of the picture, so without this exclusion the box would
      // reach from the first row to the last.
      if (!InLineBand(x) && IsRing(x, y)) {
        ring.Add(x, y);
      }
    }
  }
  EXPECT_EQ(ring.left, 292);
  EXPECT_EQ(ring.right, 543);
  EXPECT_EQ(ring.top, 167);
  EXPECT_EQ(ring.bottom, 327);
}

TEST(RinkPicture, RingHoleIsSurfaceAndSpansItsBox) {
  // Fill the ice inside the ring on both sides of the line.
  std::vector<char> seen(static_cast<std::size_t>(kWidth) * kHeight, 0);
  // The line cuts the hole in two, so each half needs a starting point of its own.
  std::vector<std::array<int, 2>> pending = {{380, 248}, {460, 248}};
  Box hole;
  while (!pending.empty()) {
    // The point is copied out before pop_back removes it.
    const auto [x, y] = pending.back();
    pending.pop_back();
    // For a point outside the picture this index is meaningless, but the bounds tests below come
    // first and keep seen[i] from being read.
    const auto i = static_cast<std::size_t>(y) * kWidth + x;
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || seen[i] != 0 || !IsSurface(Rink().at(x, y))) {
      continue;
    }
    // Marked when taken out, not when added, so a pixel can be pending several times; the seen
    // test drops the repeats.
    seen[i] = 1;
    hole.Add(x, y);
    // The fill spreads to the four side neighbours and stops at the stroke. A gap in the ring
    // would let it out and stretch the box far beyond the hole.
    pending.insert(pending.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  EXPECT_EQ(hole.left, 301);
  EXPECT_EQ(hole.right, 531);
  EXPECT_EQ(hole.top, 175);
  EXPECT_EQ(hole.bottom, 320);
}

struct StrokeCase {
  const char* side;
  bool along_row;  // the run is read along a row (true) or down a column
  int line;        // that row or column
  int outer;       // the run's first and last pixel, outer edge first
  int inner;
};

class RingStroke : public testing::TestWithParam<StrokeCase> {};

TEST_P(RingStroke, RunsFromTheOuterEdgeToTheHole) {
  const StrokeCase& s = GetParam();
  const auto at = [&](int along) {
    return s.along_row ? Rink().at(along, s.line) : Rink().at(s.line, along);
  };
  // Always walks from outside towards the hole: upwards for the left and top runs, downwards for
  // the right one, from 543 to 532.
  const int step = s.inner > s.outer ? 1 : -1;
  EXPECT_TRUE(IsSurface(at(s.outer - step))) << s.side << ": ice just outside";
  // Stops one step past inner, so both ends are tested. On the left that is 292 to 300, with
  // surface required at 291 and 301.
  for (int p = s.outer; p != s.inner + step; p += step) {
    EXPECT_FALSE(IsSurface(at(p))) << s.side << ": stroke at " << p;
  }
  EXPECT_TRUE(IsSurface(at(s.inner + step))) << s.side << ": hole just inside";
}

// Row 247 runs close to the ring's centre. Column 404 is the last one left of the line band, so
// the line does not disturb the top and bottom runs.
INSTANTIATE_TEST_SUITE_P(Thickness, RingStroke,
                         testing::Values(StrokeCase{"left, 9 pixels", true, 247, 292, 300},
                                         StrokeCase{"right, 12 pixels", true, 247, 543, 532},
                                         StrokeCase{"top, 8 pixels", false, 404, 167, 174},
                                         StrokeCase{"bottom, 7 pixels", false, 404, 327, 321}));

// Length of the white part of the stroke where a row or column crosses it between `from` and `to`.
int WhiteRun(bool along_row, int line, int from, int to) {
  int whites = 0;
  const int step = to > from ? 1 : -1;
  // The pixel at `to` itself is not counted.
  for (int p = from; p != to; p += step) {
    const Colour& c = along_row ? Rink().at(p, line) : Rink().at(line, p);
    // Adds up white pixels without asking that they touch, so a range must cross one side of the
    // ring only and keep clear of the line.
    whites += IsWhite(c) ? 1 : 0;
  }
  return whites;
}

// The lines from first_line to last_line are each measured alone, and each must count between
// fewest and most whites, both included.
struct WhiteCase {
  const char* side;
  bool along_row;
  int first_line;
  int last_line;
  int from;
  int to;
  int fewest;
  int most;
};

class RingWhites : public testing::TestWithParam<WhiteCase> {};

TEST_P(RingWhites, WhitePartOfTheStrokeHasItsWidth) {
  const WhiteCase& w = GetParam();
  for (int line = w.first_line; line <= w.last_line; ++line) {
    const int whites = WhiteRun(w.along_row, line, w.from, w.to);
    EXPECT_GE(whites, w.fewest) << w.side << " at " << line;
    EXPECT_LE(whites, w.most) << w.side << " at " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RingWhites,
    testing::Values(WhiteCase{"left", true, 230, 265, 280, 340, 7, 11},
                    WhiteCase{"right", true, 230, 265, 500, 560, 5, 9},
                    WhiteCase{"top, left of the line", false, 385, 403, 150, 200, 3, 6},
                    WhiteCase{"top, right of the line", false, 429, 450, 150, 200, 3, 6},
                    WhiteCase{"bottom, left of the line", false, 385, 403, 300, 340, 4, 5},
                    WhiteCase{"bottom, right of the line", false, 429, 450, 300, 340, 4, 5}));

// Fits x^2 A + y^2 B + x C + y D = 1 to the stroke's middle points by least squares.
std::array<double, 4> FitEllipse(const std::vector<std::array<double, 2>>& points) {
  // The normal equations for the four unknowns: a 4 x 4 matrix with the right-hand side in the
  // fifth column.
  std::array<std::array<double, 5>, 4> m{};
  for (const auto& [x, y] : points) {
    const std::array<double, 4> row = {x * x, y * y, x, y};
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = 0; j < 4; ++j) {
        m[i][j] += row[i] * row[j];
      }
      // The equation's right side is 1 for each point, so the row is added as it is.
      m[i][4] += row[i];
    }
  }
  // Elimination without row exchanges. The matrix is symmetric and, once the points settle the
  // curve, positive definite, so the pivots are above zero; too few points would lead to division
  // by zero.
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t k = i + 1; k < 4; ++k) {
      const double f = m[k][i] / m[i][i];
      for (std::size_t j = i; j < 5; ++j) {
        m[k][j] -= f * m[i][j];
      }
    }
  }
  std::array<double, 4> s{};
  // Back substitution from the last unknown to the first. The decrement inside the test lets the
  // unsigned index reach 0 without wrapping.
  for (std::size_t i = 4; i-- > 0;) {
    double v = m[i][4];
    for (std::size_t j = i + 1; j < 4; ++j) {
      v -= m[i][j] * s[j];
    }
    s[i] = v / m[i][i];
  }
  return s;
}

TEST(RinkPicture, StrokeMiddleFollowsTheRingsEllipse) {
  // Middle points of the stroke's runs, in pixel-edge coordinates, left and right of the line.
  std::vector<std::array<double, 2>> middles;
  const auto add_runs = [&](bool along_row, int line, int from, int to) {
    int start = -1;
    for (int p = from; p <= to; ++p) {
      const bool ring = along_row ? IsRing(p, line) : IsRing(line, p);
      if (ring && start < 0) {
        start = p;
      }
      if (!ring && start >= 0) {
        // Here p is the first pixel past the run, which is also the run's far edge. Pixels 292 to
        // 300 end with p = 301 and give 296.5.
        const double mid = (start + p) / 2.0;
        middles.push_back(along_row ? std::array<double, 2>{mid, line + 0.5}
                                    : std::array<double, 2>{line + 0.5, mid});
        start = -1;
      }
    }
  };
  // Rows supply the ring's sides and columns its top and bottom. The row ranges end at 404 and
  // resume at 428 to keep the line out.
  for (int y = 200; y <= 295; ++y) {
    add_runs(true, y, 285, 404);
    add_runs(true, y, 428, 550);
  }
  for (int x = 300; x <= 530; ++x) {
    if (!InLineBand(x)) {
      add_runs(false, x, 160, 335);
    }
  }
  const auto [a, b, c, d] = FitEllipse(middles);
  // Completing the squares turns the fitted form into centre and half-axes: the centre is -c / 2a
  // and -d / 2b, and scale is what remains on the right side.
  const double cx = -c / (2 * a);
  const double cy = -d / (2 * b);
  const double scale = 1 + c * c / (4 * a) + d * d / (4 * b);
  EXPECT_NEAR(cx, 417.8, 1.0);
  EXPECT_NEAR(cy, 247.6, 1.0);
  EXPECT_NEAR(std::sqrt(scale / a), 120.4, 1.0);
  EXPECT_NEAR(std::sqrt(scale / b), 77.3, 1.0);
}

TEST(RinkPicture, DarkerFringeLiesOnlyBesideTheLineAndTheRing) {
  int outside = 0;
  int inside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The left strip of the line has the fringe colour by design, so its columns are passed
      // over.
      if (Rink().at(x, y) != kFringe || (x >= 405 && x <= 408)) {
        continue;
      }
      bool near_ring = false;
      // Searches the 11 x 11 square round the pixel and ends as soon as a stroke pixel turns up.
      for (int dy = -5; dy <= 5 && !near_ring; ++dy) {
        for (int dx = -5; dx <= 5 && !near_ring; ++dx) {
          near_ring =
              x + dx >= 0 && x + dx < kWidth && y + dy >= 0 && y + dy < kHeight && IsRing(x + dx, y + dy);
        }
      }
      ASSERT_TRUE(near_ring) << "fringe far from the ring at " << x << "," << y;
      // Places the pixel's centre against an ellipse near the stroke's middle, with half-axes 120
      // and 77; a sum above 1 lies outside it.
      const double ex = (x + 0.5 - 417.5) / 120.0;
      const double ey = (y + 0.5 - 247.5) / 77.0;
      (ex * ex + ey * ey > 1 ? outside : inside) += 1;
    }
  }
  // The fringe has to appear on both sides of the stroke, not just one.
  EXPECT_GT(outside, 0);
  EXPECT_GT(inside, 0);
}

}  // namespace
