// A score field's text drawn from the embedded score glyphs, laid out as the desktop's text renderer
// lays out a line.
#pragma once

#include <string_view>

#include "desktop/sdl_handles.hpp"
#include "platform/elements.hpp"

namespace platform {

// `text` as an ARGB8888 image in `ink`, each pixel's alpha the glyphs' coverage there, for blending.
// The pen starts at 0 and moves on by each glyph's advance and the pair's kerning; a glyph sits at the
// pen's whole pixel. The image reaches from the leftmost pixel drawn (or 0) to the rightmost pixel drawn
// or the pen's end, and from the line's top (or the highest pixel drawn) to the line's height (or the
// lowest). std::runtime_error for a text that is empty or holds a character without a glyph.
SurfacePtr RenderScoreText(std::string_view text, Color ink);

}  // namespace platform
