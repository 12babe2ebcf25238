// Stores an RGBA picture as a PNG through libpng, for the desktop's icon theme.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/raster.hpp"

namespace tools {

using Rgba = std::array<std::uint8_t, 4>;

std::vector<std::uint8_t> EncodePng(const Raster<Rgba>& image);

}  // namespace tools
