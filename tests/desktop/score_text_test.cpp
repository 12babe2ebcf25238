// Score texts drawn from the embedded glyphs are pixel for pixel what SDL2_ttf draws from the font file
// (blended, DejaVu Sans 8 pt at 96 dpi, as the fields were drawn before the glyphs were built in), and
// kerned pairs move closer by the font's kerning.
#include "desktop/score_text.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/score_glyphs.hpp"
#include "platform/number_text.hpp"

namespace {

using platform::Color;

constexpr Color kEnabledInk{0, 0, 0};
constexpr Color kDisabledInk{109, 109, 109};

struct TtfFont {
  TtfFont() {
    if (TTF_Init() == 0) {
      font = TTF_OpenFontDPI(VANTOREL_SCORE_FONT, 8, 96, 96);
    }
  }
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;
  TtfFont(TtfFont&&) = delete;
  TtfFont& operator=(TtfFont&&) = delete;
  ~TtfFont() {
    if (font != nullptr) {
      TTF_CloseFont(font);
    }
    TTF_Quit();
  }
  TTF_Font* font = nullptr;
};

Uint32 PixelAt(const SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                         static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
}

bool Kerned(const std::string& text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    for (const assets::ScoreKerning& pair : assets::ScoreKerningPairs()) {
      if (pair.left == text[i - 1] && pair.right == text[i]) {
        return true;
      }
    }
  }
  return false;
}

// Every character alone and in every pair without kerning, and what the score step writes for whole
// counts, fractions, huge and tiny values and the values that are no finite number.
std::vector<std::string> UnkernedTexts() {
  std::vector<std::string> texts;
  for (const assets::ScoreGlyph& first : assets::ScoreGlyphs()) {
    texts.emplace_back(1, first.character);
    for (const assets::ScoreGlyph& second : assets::ScoreGlyphs()) {
      texts.push_back(std::string{first.character, second.character});
    }
  }
  const double values[] = {10,
                           11,
                           19,
                           42,
                           99,
                           100,
                           111,
                           1000,
                           12345,
                           -1,
                           -42,
                           0.5,
                           1.5,
                           -3.25,
                           1e15,
                           -1e15,
                           1e-5,
                           1.25e20,
                           1e15 - 1,
                           9e307,
                           5e-324,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (const double value : values) {
    texts.push_back(platform::NumberToText(value));
  }
  std::erase_if(texts, Kerned);
  return texts;
}

// Pixels of two ARGB8888 images of one size that differ.
int Differing(const SDL_Surface* a, const SDL_Surface* b) {
  int differing = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      differing += PixelAt(a, x, y) != PixelAt(b, x, y) ? 1 : 0;
    }
  }
  return differing;
}

class ScoreTextAgainstTtf : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(ttf_.font, nullptr) << TTF_GetError(); }
  platform::SurfacePtr Ttf(const std::string& text, Color ink) {
    platform::SurfacePtr image(
        TTF_RenderUTF8_Blended(ttf_.font, text.c_str(), SDL_Color{ink.r, ink.g, ink.b, 255}));
    EXPECT_NE(image, nullptr) << text << ": " << TTF_GetError();
    return image;
  }
  TtfFont ttf_;
};

TEST_F(ScoreTextAgainstTtf, UnkernedTextsMatchPixelForPixel) {
  for (const std::string& text : UnkernedTexts()) {
    for (const Color ink : {kEnabledInk, kDisabledInk}) {
      const platform::SurfacePtr mine = platform::RenderScoreText(text, ink);
      const platform::SurfacePtr theirs = Ttf(text, ink);
      ASSERT_NE(theirs, nullptr);
      ASSERT_EQ(mine->format->format, theirs->format->format) << text;
      ASSERT_EQ(mine->w, theirs->w) << text;
      ASSERT_EQ(mine->h, theirs->h) << text;
      EXPECT_EQ(Differing(mine.get(), theirs.get()), 0) << '"' << text << "\" in ink " << +ink.r;
    }
  }
}

// A kerned pair is its two glyphs as SDL2_ttf draws each alone, the second one's pen moved on by the
// first one's advance plus the kerning, which SDL2_ttf (shaping without a script) leaves out.
TEST_F(ScoreTextAgainstTtf, KernedPairsAreTheirGlyphsMovedByTheKerning) {
  ASSERT_FALSE(assets::ScoreKerningPairs().empty());
  for (const assets::ScoreKerning& pair : assets::ScoreKerningPairs()) {
    const std::string text{pair.left, pair.right};
    const platform::SurfacePtr mine = platform::RenderScoreText(text, kEnabledInk);
    const platform::SurfacePtr left = Ttf(std::string(1, pair.left), kEnabledInk);
    const platform::SurfacePtr right = Ttf(std::string(1, pair.right), kEnabledInk);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    int advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(ttf_.font, static_cast<Uint32>(pair.left), nullptr, nullptr, nullptr,
                                 nullptr, &advance),
              0);
    const int shift = (advance * 64 + pair.x) >> 6;
    EXPECT_LT(shift, advance) << text << ": the kerning closes up";
    ASSERT_EQ(mine->w, std::max(left->w, shift + right->w)) << text;
    ASSERT_EQ(mine->h, left->h) << text;
    int differing = 0;
    for (int y = 0; y < mine->h; ++y) {
      for (int x = 0; x < mine->w; ++x) {
        const Uint32 from_left = x < left->w ? PixelAt(left.get(), x, y) : 0;
        const Uint32 from_right = x >= shift && x - shift < right->w ? PixelAt(right.get(), x - shift, y) : 0;
        differing += PixelAt(mine.get(), x, y) != (from_left | from_right) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << '"' << text << '"';
  }
}

TEST(ScoreText, RefusesWhatNoGlyphDraws) {
  for (const char* text : {"", "x", "1 2", "12%"}) {
    EXPECT_THROW((void)platform::RenderScoreText(text, kEnabledInk), std::runtime_error)
        << '"' << text << '"';
  }
}

}  // namespace
