// Stores icon images in one Windows .ico file: 1- or 4-bit colour bitmaps, each with its 1-bit mask.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/raster.hpp"

namespace tools {

struct IconImage {
  int bits_per_pixel = 4;      // 1 or 4
  std::vector<Color> palette;  // 2 or 16 entries
  IndexedImage colours;        // entries of `palette`
  // 1 where the mask bit is set: the desktop's background shows through (or is inverted) there.
  IndexedImage mask;
};

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace tools
