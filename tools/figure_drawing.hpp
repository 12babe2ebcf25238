// Draws the two players: Blue's facing left in a skating stride, and Red's as its mirror image.
#pragma once

#include "tools/raster.hpp"

namespace tools {

constexpr int kBlueFigureWidth = 64;    // pixels
constexpr int kBlueFigureHeight = 129;  // pixels
constexpr int kRedFigureWidth = 63;     // pixels
constexpr int kRedFigureHeight = 125;   // pixels

// Entries of the shared figure colour table.
IndexedImage DrawBlueFigure();

// Blue's drawing mirrored left to right, two rows higher, in Red's team colour: Red(x, y) = Blue(62 - x, y +
// 2).
IndexedImage MirrorAsRed(const IndexedImage& blue);

}  // namespace tools
