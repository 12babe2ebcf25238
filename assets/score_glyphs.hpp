// The score fields' glyphs: every character a count's text can hold, in DejaVu Sans at 8 points and
// 96 dots per inch, rendered by the build with FreeType and kept in read-only data with their advances
// and kerning (the generated score_glyphs.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace assets {

struct ScoreGlyph {
  char character;
  int left;   // pixels from the pen to the bitmap's left column
  int top;    // pixels from the baseline up to the bitmap's top row
  int width;  // bitmap size in pixels
  int rows;
  int advance;                   // 1/64 pixels the pen moves on after the glyph
  const std::uint8_t* coverage;  // width x rows, row by row from the top: 0 nothing to 255 full ink
};

// Pairs of characters whose pen step is the first one's advance plus `x`.
struct ScoreKerning {
  char left;
  char right;
  int x;  // 1/64 pixels
};

// The line the glyphs sit on, in pixels.
struct ScoreLine {
  int ascent;  // from the line's top to the baseline
  int height;  // of the whole line, ascender to descender
};

std::span<const ScoreGlyph> ScoreGlyphs();
std::span<const ScoreKerning> ScoreKerningPairs();
ScoreLine ScoreGlyphLine();

}  // namespace assets
