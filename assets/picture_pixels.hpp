// The stored pictures decoded into the 32-bit pixels the window draws, for the build to embed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

// Pixels row by row from the top-left, `width` to a row.
struct PixelRows {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// An uncompressed 24-bit bitmap in XRGB8888 (0x00RRGGBB), the window's frame format.
PixelRows BitmapToXrgb(std::span<const std::uint8_t> bytes);

// A one-image GIF with the global colour table only and no transparent colour, in XRGB8888; any other
// GIF throws std::runtime_error, since its pixels would not simply be its table's colours.
PixelRows GifToXrgb(std::span<const std::uint8_t> bytes);

// The `size` x `size` image of an icon file with the most colours, in ARGB8888: opaque, and fully
// transparent where its mask is set. std::runtime_error when the file holds no such image.
PixelRows IconToArgb(std::span<const std::uint8_t> bytes, int size);

}  // namespace assets
