// The pictures the game draws, decoded by the build into the window's 32-bit pixels and kept in
// read-only data, so SDL draws from them where they lie (the generated embedded_pictures.cpp).
#pragma once

#include <cstdint>

namespace assets {

// Pixels row by row from the top-left, `width` to a row and nothing between rows.
struct PixelPicture {
  int width;
  int height;
  const std::uint32_t* pixels;
};

// rink.bmp (849 x 506), blue.gif (64 x 129) and red.gif (63 x 125) in XRGB8888: 0x00RRGGBB.
PixelPicture RinkPixels();
PixelPicture BlueFigurePixels();
PixelPicture RedFigurePixels();

// vantorel.ico's 32 x 32 image with the most colours in ARGB8888: opaque where the icon draws,
// alpha 0 where its mask lets the title bar show through.
PixelPicture WindowIconPixels();

}  // namespace assets
