// Decoding with the stored pictures' own readers, then packing each colour into one 32-bit pixel.
#include "assets/picture_pixels.hpp"

#include <stdexcept>

#include "assets/picture_files.hpp"

namespace assets {
namespace {

// Turns the stored pictures into flat 32-bit pixels, top row first. Each converter decodes the
// bytes, then hands the template Pack a function that gives the pixel at (x, y); that function
// uses the other Pack to merge one colour's channels. The top byte stays 0 except where IconToArgb
// adds kOpaque.
constexpr std::uint32_t kOpaque = 0xFF000000U;

// Colour{255, 128, 0} becomes 0x00FF8000. A channel above 255 would spill into its neighbour.
std::uint32_t Pack(const Colour& c) {
  return (static_cast<std::uint32_t>(c.r) << 16U) | (static_cast<std::uint32_t>(c.g) << 8U) |
         static_cast<std::uint32_t>(c.b);
}

template <typename PixelOf>
PixelRows Pack(int width, int height, PixelOf pixel_of) {
  PixelRows rows{width, height, {}};
  rows.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rows.pixels.push_back(pixel_of(x, y));
    }
  }
  return rows;
}

}  // namespace

PixelRows BitmapToXrgb(std::span<const std::uint8_t> bytes) {
  const Grid<Colour> bitmap = DecodeBmp24(bytes);
  return Pack(bitmap.width, bitmap.height, [&](int x, int y) { return Pack(bitmap.at(x, y)); });
}

PixelRows GifToXrgb(std::span<const std::uint8_t> bytes) {
  const Gif gif = DecodeGif(bytes);
  // ColourAt looks only in the global table and the result is just the image's size, so a local
  // table or an offset would be lost.
  if (gif.image_count != 1 || gif.extension_blocks != 0 || gif.local_colour_table || gif.image_left != 0 ||
      gif.image_top != 0) {
    throw std::runtime_error("only a GIF of one image in its global colours, with no extension, is embedded");
  }
  return Pack(gif.image_width, gif.image_height, [&](int x, int y) { return Pack(gif.ColourAt(x, y)); });
}

PixelRows IconToArgb(std::span<const std::uint8_t> bytes, int size) {
  const Icon icon = DecodeIco(bytes);
  const IconEntry* best = nullptr;
  for (const IconEntry& entry : icon.images) {
    if (entry.width == size && entry.height == size &&
        (best == nullptr || entry.palette.size() > best->palette.size())) {
      best = &entry;
    }
  }
  if (best == nullptr) {
    throw std::runtime_error("the icon holds no " + std::to_string(size) + " x " + std::to_string(size) +
                             " image");
  }
  return Pack(size, size, [&](int x, int y) {
    // kOpaque joins only the second branch, so masked pixels keep their colour with alpha 0.
    return best->mask.at(x, y) != 0 ? Pack(best->ColourAt(x, y)) : Pack(best->ColourAt(x, y)) | kOpaque;
  });
}

}  // namespace assets
