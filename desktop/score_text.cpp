// Laying out and drawing a line of score glyphs: pen positions in 1/64 pixels, each glyph at the whole
// pixel below its pen, every glyph's coverage added into one alpha channel.
#include "desktop/score_text.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/score_glyphs.hpp"

namespace platform {
namespace {

// Whole pixels at or below a length in 1/64 pixels.
int FloorPixels(int sixty_fourths) {
  return sixty_fourths >> 6;  // an arithmetic shift: floors negative lengths too
}

const assets::ScoreGlyph& GlyphOf(char character, std::string_view text) {
  const auto glyphs = assets::ScoreGlyphs();
  const auto found = std::find_if(glyphs.begin(), glyphs.end(), [character](const assets::ScoreGlyph& g) {
    return g.character == character;
  });
  if (found == glyphs.end()) {
    throw std::runtime_error("cannot draw the text \"" + std::string(text) + "\": no glyph for '" +
                             character + "'");
  }
  return *found;
}

int KerningOf(char left, char right) {
  for (const assets::ScoreKerning& pair : assets::ScoreKerningPairs()) {
    if (pair.left == left && pair.right == right) {
      return pair.x;
    }
  }
  return 0;
}

struct Placed {
  const assets::ScoreGlyph* glyph;
  int x;  // pixels from the pen's start to the bitmap's left column
  int y;  // pixels from the line's top to the bitmap's top row
};

}  // namespace

SurfacePtr RenderScoreText(std::string_view text, Color ink) {
  if (text.empty()) {
    throw std::runtime_error("cannot draw an empty text");
  }
  const assets::ScoreLine line = assets::ScoreGlyphLine();
  std::vector<Placed> placed;
  int pen = 0;
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = line.height;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const assets::ScoreGlyph& glyph = GlyphOf(text[i], text);
    if (i > 0) {
      pen += KerningOf(text[i - 1], text[i]);
    }
    const Placed at{&glyph, FloorPixels(pen) + glyph.left, line.ascent - glyph.top};
    left = std::min(left, at.x);
    right = std::max(right, at.x + glyph.width);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y + glyph.rows);
    placed.push_back(at);
    pen += glyph.advance;
  }
  right = std::max(right, FloorPixels(pen));

  SurfacePtr image(
      SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!image) {
    throw std::runtime_error("cannot draw the text \"" + std::string(text) + "\": " + SDL_GetError());
  }
  // Ink everywhere, transparent; the glyphs then set the alpha.
  SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, ink.r, ink.g, ink.b, 0));
  for (const Placed& at : placed) {
    const assets::ScoreGlyph& glyph = *at.glyph;
    for (int row = 0; row < glyph.rows; ++row) {
      auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) +
                                              static_cast<std::ptrdiff_t>(at.y - top + row) * image->pitch) +
                    (at.x - left);
      const std::uint8_t* coverage = glyph.coverage + static_cast<std::ptrdiff_t>(row) * glyph.width;
      for (int x = 0; x < glyph.width; ++x) {
        pixel[x] |= static_cast<Uint32>(coverage[x]) << 24U;
      }
    }
  }
  return image;
}

}  // namespace platform
