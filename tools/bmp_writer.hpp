// Stores an RGB picture as an uncompressed 24-bit Windows bitmap: rows bottom-up, no colour table.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/raster.hpp"

namespace tools {

std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image);

}  // namespace tools
