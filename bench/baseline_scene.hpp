// The baseline's pictures, built into it as raw pixels: the game's first frame, the frame without what
// moves, the two figures, the disc and the window icon (see baseline_scene_maker.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace baseline {

// Rows of 32-bit pixels, XRGB8888 (the icon ARGB8888), no padding; sizes in baseline_scene_geometry.hpp.
std::span<const std::uint8_t> FirstFrame();
std::span<const std::uint8_t> Background();
std::span<const std::uint8_t> BlueFigure();
std::span<const std::uint8_t> RedFigure();
std::span<const std::uint8_t> Disc();
std::span<const std::uint8_t> Icon();

}  // namespace baseline
