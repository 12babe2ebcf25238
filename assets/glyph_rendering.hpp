// The score fields' glyphs rendered with FreeType, for the build to embed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

// One character's coverage bitmap and where it sits against the pen on the baseline.
struct RenderedGlyph {
  char character = 0;
  int left = 0;   // pixels from the pen to the bitmap's left column
  int top = 0;    // pixels from the baseline up to the bitmap's top row
  int width = 0;  // bitmap size in pixels
  int rows = 0;
  int advance = 0;                     // 1/64 pixels the pen moves on after the glyph
  std::vector<std::uint8_t> coverage;  // width x rows, row by row from the top, 0 to 255
};

// A pair whose pen step differs from the first glyph's advance.
struct RenderedKerning {
  char left = 0;
  char right = 0;
  int x = 0;  // 1/64 pixels added to the pen step between them
};

struct RenderedFont {
  int ascent = 0;  // pixels from a line's top to its baseline
  int height = 0;  // pixels of a line, ascender to descender
  std::vector<RenderedGlyph> glyphs;
  std::vector<RenderedKerning> kerning;
};

// Each of `characters` from the font file at `points` and `dots_per_inch`, as the desktop's text
// renderer draws anti-aliased text: hinted outlines (FreeType's default load), 256 levels of coverage,
// hinted advances and the font's unfitted kerning. std::runtime_error when the font does not open or
// lacks a character.
RenderedFont RenderGlyphs(const std::string& font_file, int points, unsigned dots_per_inch,
                          std::string_view characters);

}  // namespace assets
