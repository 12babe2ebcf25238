// The stored picture files' exact bytes, for the tests that check the files and their decoding.
#pragma once

#include <cstdint>
#include <span>

namespace assets {

// rink.bmp: 849 x 506, 24-bit uncompressed Windows bitmap.
std::span<const std::uint8_t> RinkPicture();
// blue.gif: 64 x 129 GIF89a.
std::span<const std::uint8_t> BlueFigure();
// red.gif: 63 x 125 GIF89a.
std::span<const std::uint8_t> RedFigure();
// vantorel.ico: 32 x 32 in 2 colours, 32 x 32 and 16 x 16 in 16 colours.
std::span<const std::uint8_t> ProgramIcon();

}  // namespace assets
