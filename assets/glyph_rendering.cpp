// FreeType at the size and in the mode the score fields always used: a face sized by points and dots
// per inch, each glyph loaded with the default (hinted) flags and rendered in the normal 8-bit mode.
#include "assets/glyph_rendering.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>

namespace assets {
namespace {

// Turns a font file and a list of characters into coverage bitmaps, line metrics and kerning
// pairs. RenderGlyphs opens the library, then the face, and sets the size before anything else,
// because the metrics, the bitmaps and the kerning all depend on it. Render copies one glyph at a
// time out of the face. FreeType's error codes go through Check, which throws, and the two
// deleters release the face and the library on that path too.
struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Whole pixels at or above a 26.6 length.
int CeilPixels(FT_Pos length) {
  // Adding 63 before the shift rounds up: 640 gives 10 pixels, 641 gives 11.
  return static_cast<int>((length + 63) >> 6);
}

void Check(FT_Error error, const std::string& what) {
  if (error != 0) {
    throw std::runtime_error(what + " (FreeType error " + std::to_string(error) + ")");
  }
}

RenderedGlyph Render(FT_Face face, char character) {
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(character));
  // Index 0 is the font's missing-glyph shape, which would otherwise be drawn without complaint.
  if (index == 0) {
    throw std::runtime_error(std::string("the font has no glyph for '") + character + "'");
  }
  Check(FT_Load_Glyph(face, index, FT_LOAD_DEFAULT),
        std::string("cannot load the glyph '") + character + "'");
  Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL),
        std::string("cannot render the glyph '") + character + "'");
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays != 256) {
    throw std::runtime_error(std::string("the glyph '") + character + "' did not render in 256 greys");
  }
  RenderedGlyph glyph;
  glyph.character = character;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.advance = static_cast<int>(slot->advance.x);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // Rows lie `pitch` bytes apart, which may be more than the width, so each is copied alone. The
    // copy is needed because the next load reuses the face's slot.
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), line, line + bitmap.width);
  }
  return glyph;
}

}  // namespace

RenderedFont RenderGlyphs(const std::string& font_file, int points, unsigned dots_per_inch,
                          std::string_view characters) {
  FT_Library raw_library = nullptr;
  Check(FT_Init_FreeType(&raw_library), "cannot start FreeType");
  // Declared before the face, so it is destroyed after it: FT_Done_FreeType also frees the
  // library's faces, and a later FT_Done_Face would touch freed memory.
  const std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(raw_library);
  FT_Face raw_face = nullptr;
  Check(FT_New_Face(library.get(), font_file.c_str(), 0, &raw_face), "cannot open the font " + font_file);
  const std::unique_ptr<FT_FaceRec_, FaceDeleter> face(raw_face);
  // The size is in 1/64 points, and a width of 0 means the same as the height. At 8 points and 96
  // dots per inch the em is 8 * 96 / 72, about 10.67 pixels.
  Check(FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(points) * 64, dots_per_inch, dots_per_inch),
        "cannot size the font " + font_file);

  RenderedFont font;
  const FT_Fixed scale = face->size->metrics.y_scale;
  font.ascent = CeilPixels(FT_MulFix(face->ascender, scale));
  // The descender is normally negative, so subtracting it adds the depth below the baseline. The
  // sum is rounded once, not part by part.
  font.height = CeilPixels(FT_MulFix(face->ascender - face->descender, scale));
  for (const char character : characters) {
    font.glyphs.push_back(Render(face.get(), character));
  }
  for (const char left : characters) {
    for (const char right : characters) {
      FT_Vector delta{};
      Check(FT_Get_Kerning(face.get(), FT_Get_Char_Index(face.get(), static_cast<unsigned char>(left)),
                           FT_Get_Char_Index(face.get(), static_cast<unsigned char>(right)),
                           FT_KERNING_UNFITTED, &delta),
            "cannot read the font's kerning");
      // Pairs are ordered, so "17" and "71" are asked for separately. A pair left out of the list
      // means no adjustment.
      if (delta.x != 0) {
        font.kerning.push_back({left, right, static_cast<int>(delta.x)});
      }
    }
  }
  return font;
}

}  // namespace assets
