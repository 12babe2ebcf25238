// Draws the rink picture: the mottled ice, the centre line with the strips beside it and the centre ring.
#pragma once

#include "tools/raster.hpp"

namespace tools {

constexpr int kRinkWidth = 849;   // pixels
constexpr int kRinkHeight = 506;  // pixels

RgbImage DrawRink();

}  // namespace tools
