// Stores an RGB picture as an uncompressed 24-bit Windows bitmap: rows bottom-up, no colour table.
#include "tools/bmp_writer.hpp"

#include "tools/byte_writer.hpp"

namespace tools {

namespace {
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image) {
  // Each stored row is padded to a whole number of 32-bit words.
  const auto row_bytes = static_cast<std::uint32_t>((image.width * 3 + 3) / 4 * 4);
  const std::uint32_t pixel_bytes = row_bytes * static_cast<std::uint32_t>(image.height);
  const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes;

  std::vector<std::uint8_t> out;
  out.reserve(offset + pixel_bytes);
  PutU8(out, 'B');
  PutU8(out, 'M');
  PutU32(out, offset + pixel_bytes);
  PutU32(out, 0);  // reserved
  PutU32(out, offset);

  PutU32(out, kInfoHeaderBytes);
  PutU32(out, static_cast<std::uint32_t>(image.width));
  PutU32(out, static_cast<std::uint32_t>(image.height));  // positive: rows stored bottom-up
  PutU16(out, 1);                                         // planes
  PutU16(out, 24);                                        // bits per pixel
  PutU32(out, 0);                                         // no compression
  PutU32(out, pixel_bytes);
  PutU32(out, 0);  // no preferred resolution
  PutU32(out, 0);
  PutU32(out, 0);  // no colour table
  PutU32(out, 0);

  for (int y = image.height - 1; y >= 0; --y) {
    const std::size_t row_start = out.size();
    for (int x = 0; x < image.width; ++x) {
      const Color& p = image.at(x, y);
      PutU8(out, p.b);
      PutU8(out, p.g);
      PutU8(out, p.r);
    }
    out.resize(row_start + row_bytes, 0);
  }
  return out;
}

}  // namespace tools
