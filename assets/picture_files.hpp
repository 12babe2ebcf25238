// Readers for the stored pictures, written apart from the picture maker so the tests check the files
// themselves and the build decodes them as they are: 24-bit bitmaps, GIFs (through giflib) and .ico
// files with their masks.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace assets {

struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
  // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
  // NOLINTNEXTLINE(modernize-use-nullptr)
  friend auto operator<=>(const Colour&, const Colour&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Colour& c) {
    return out << c.r << "," << c.g << "," << c.b;
  }
};

// Pixels row by row from the top-left, as seen.
template <typename Pixel>
struct Grid {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  [[nodiscard]] const Pixel& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// Little-endian fields at a byte offset.
std::uint32_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at);

// An uncompressed 24-bit bitmap with rows bottom-up; anything else throws std::runtime_error.
Grid<Colour> DecodeBmp24(std::span<const std::uint8_t> bytes);

struct Gif {
  std::string signature;  // "GIF89a" or "GIF87a"
  int image_count = 0;
  int extension_blocks = 0;  // of the file and of its images
  bool local_colour_table = false;
  int image_left = 0;
  int image_top = 0;
  int image_width = 0;
  int image_height = 0;
  std::vector<Colour> colour_table;  // the global one
  Grid<int> indices;                 // entries of the colour table
  [[nodiscard]] Colour ColourAt(int x, int y) const {
    return colour_table[static_cast<std::size_t>(indices.at(x, y))];
  }
};

Gif DecodeGif(std::span<const std::uint8_t> bytes);

struct IconEntry {
  int width = 0;
  int height = 0;
  int colour_count = 0;
  int planes = 0;
  int bits_per_pixel = 0;
  std::uint32_t bytes = 0;
  std::uint32_t offset = 0;
  // From the image's own bitmap header.
  int header_width = 0;
  int header_height = 0;  // twice the height: colour bitmap and mask
  int header_bits_per_pixel = 0;
  std::vector<Colour> palette;
  Grid<int> colours;  // entries of `palette`
  Grid<int> mask;     // 1 where the mask bit is set
  [[nodiscard]] Colour ColourAt(int x, int y) const {
    return palette[static_cast<std::size_t>(colours.at(x, y))];
  }
};

struct Icon {
  int reserved = 0;
  int type = 0;
  std::vector<IconEntry> images;
};

Icon DecodeIco(std::span<const std::uint8_t> bytes);

}  // namespace assets
