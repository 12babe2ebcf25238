// Plain in-memory pictures the drawing code fills and the file writers store: RGB and indexed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.hpp"

namespace tools {

using platform::Color;

// Pixels row by row from the top-left, as the picture is seen.
template <typename Pixel>
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Raster(int w, int h, Pixel fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] const Pixel& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

using RgbImage = Raster<Color>;
// Each pixel is an entry of a colour table kept beside the picture.
using IndexedImage = Raster<std::uint8_t>;

}  // namespace tools
