// Stores icon images in one Windows .ico file: 1- or 4-bit colour bitmaps, each with its 1-bit mask.
#include "tools/ico_writer.hpp"

#include "tools/byte_writer.hpp"

namespace tools {

namespace {

// Builds the .ico file in memory in two passes. EncodeBitmap first turns each image into a block
// of header, palette, colour rows and mask rows. EncodeIco then writes the directory, whose
// entries need the finished blocks' sizes, and appends the blocks in the same order. RowBytes
// gives the row length that both the packing and the size fields rely on.
constexpr std::uint32_t kIconDirBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// Rounds a row up to whole 32-bit words: 16 pixels at 1 bit give 47 / 32 * 4 = 4 bytes, not 2.
std::uint32_t RowBytes(int width, int bits_per_pixel) {
  return static_cast<std::uint32_t>((width * bits_per_pixel + 31) / 32 * 4);
}

// Packs rows bottom-up, most significant bits first, each row padded to 32 bits.
template <typename Value>
void PutPackedRows(std::vector<std::uint8_t>& out, const Raster<Value>& raster, int bits_per_pixel) {
  for (int y = raster.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(RowBytes(raster.width, bits_per_pixel), 0);
    for (int x = 0; x < raster.width; ++x) {
      const auto value = static_cast<unsigned>(raster.at(x, y));
      const int bit = x * bits_per_pixel;
      // At 4 bits, pixel 0 shifts by 4 into the high half of byte 0 and pixel 1 by 0 into the low
      // half. A value too large for the depth can spill into the pixel before it.
      const int shift = 8 - bits_per_pixel - bit % 8;
      row[static_cast<std::size_t>(bit / 8)] |=
          static_cast<std::uint8_t>(value << static_cast<unsigned>(shift));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

std::vector<std::uint8_t> EncodeBitmap(const IconImage& image) {
  const int w = image.colours.width;
  const int h = image.colours.height;
  const std::uint32_t xor_bytes = RowBytes(w, image.bits_per_pixel) * static_cast<std::uint32_t>(h);
  const std::uint32_t and_bytes = RowBytes(w, 1) * static_cast<std::uint32_t>(h);

  std::vector<std::uint8_t> out;
  PutU32(out, kInfoHeaderBytes);
  PutU32(out, static_cast<std::uint32_t>(w));
  PutU32(out, static_cast<std::uint32_t>(2 * h));  // colour bitmap and mask stacked
  PutU16(out, 1);
  PutU16(out, static_cast<unsigned>(image.bits_per_pixel));
  PutU32(out, 0);
  PutU32(out, xor_bytes + and_bytes);
  PutU32(out, 0);
  PutU32(out, 0);
  // Zero colours used means a full table for the bit depth, so the palette must hold exactly 2 or
  // 16 entries or readers would look for the pixels in the wrong place.
  PutU32(out, 0);
  PutU32(out, 0);
  for (const Color& c : image.palette) {
    PutU8(out, c.b);
    PutU8(out, c.g);
    PutU8(out, c.r);
    PutU8(out, 0);
  }
  PutPackedRows(out, image.colours, image.bits_per_pixel);
  PutPackedRows(out, image.mask, 1);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images) {
  std::vector<std::vector<std::uint8_t>> bitmaps;
  bitmaps.reserve(images.size());
  for (const IconImage& image : images) {
    bitmaps.push_back(EncodeBitmap(image));
  }

  std::vector<std::uint8_t> out;
  PutU16(out, 0);  // reserved
  PutU16(out, 1);  // icon, not cursor
  PutU16(out, static_cast<unsigned>(images.size()));
  // The first bitmap follows the directory: three images give 6 + 16 * 3 = 54, and a 304-byte
  // first bitmap puts the second at 358.
  auto offset = static_cast<std::uint32_t>(kIconDirBytes + kEntryBytes * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IconImage& image = images[i];
    PutU8(out, static_cast<unsigned>(image.colours.width));
    PutU8(out, static_cast<unsigned>(image.colours.height));
    PutU8(out, static_cast<unsigned>(image.palette.size()));
    PutU8(out, 0);   // reserved
    PutU16(out, 1);  // planes
    PutU16(out, static_cast<unsigned>(image.bits_per_pixel));
    PutU32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(bitmaps[i].size());
  }
  for (const auto& bitmap : bitmaps) {
    out.insert(out.end(), bitmap.begin(), bitmap.end());
  }
  return out;
}

}  // namespace tools
