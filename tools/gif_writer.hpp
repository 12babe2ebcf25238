// Stores an indexed picture as a GIF89a through giflib: one global 256-entry colour table, one image
// covering the whole picture, no extension blocks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/raster.hpp"

namespace tools {

using ColourTable = std::array<Color, 256>;

std::vector<std::uint8_t> EncodeGif(const IndexedImage& image, const ColourTable& table);

}  // namespace tools
