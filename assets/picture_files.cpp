// Readers for the stored pictures, written apart from the picture maker so the tests check the files
// themselves and the build decodes them as they are: 24-bit bitmaps, GIFs (through giflib) and .ico
// files with their masks.
#include "assets/picture_files.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <stdexcept>

namespace assets {

// Decodes bitmap, GIF and icon bytes into grids whose first row is the top one. The bitmap and
// icon readers pick their header fields out with ReadU16 and ReadU32, and both turn the bottom-up
// rows over. An icon's colours and its mask both go through UnpackRows, while GIF data is fed to
// giflib from memory through ReadFromMemory. The results own copies of their pixels, so they do
// not depend on the input bytes or on giflib's handle afterwards.
std::uint32_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8U));
}

// The low half comes first: the bytes 36 00 00 00 (hex) give 54.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return ReadU16(bytes, at) | (ReadU16(bytes, at + 2) << 16U);
}

namespace {

// Bitmap rows are padded to a multiple of 4 bytes. 849 pixels of 24 bits are 20376 bits; (20376 +
// 31) / 32 is 637 words, so a row takes 2548 bytes, one of them padding.
std::size_t RowBytes(int width, int bits_per_pixel) {
  const auto bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bits_per_pixel);
  return (bits + 31) / 32 * 4;
}

// Unpacks bottom-up rows of `bits`-bit values, most significant bits first.
Grid<int> UnpackRows(std::span<const std::uint8_t> bytes, std::size_t at, int width, int height, int bits) {
  Grid<int> grid{width, height, std::vector<int>(static_cast<std::size_t>(width) * height)};
  const std::size_t row_bytes = RowBytes(width, bits);
  if (at + row_bytes * height > bytes.size()) {
    throw std::runtime_error("bitmap rows run past the end of the file");
  }
  for (int row = 0; row < height; ++row) {
    // The top row is stored last: with 32 rows, row 0 comes from stored row 31.
    const std::size_t start = at + row_bytes * static_cast<std::size_t>(height - 1 - row);
    for (int x = 0; x < width; ++x) {
      const int bit = x * bits;
      const unsigned byte = bytes[start + static_cast<std::size_t>(bit / 8)];
      // At 4 bits, x = 0 shifts by 4 and takes the high half of the byte, and x = 1 shifts by 0
      // and takes the low half. A value must lie within one byte, so this works for 1, 2, 4 and 8
      // bits.
      const auto shift = static_cast<unsigned>(8 - bits - bit % 8);
      grid.pixels[static_cast<std::size_t>(row) * width + x] =
          static_cast<int>((byte >> shift) & ((1U << static_cast<unsigned>(bits)) - 1U));
    }
  }
  return grid;
}

// The read position giflib gets back through UserData at each call. It must outlive the open GIF
// handle.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  // `at` grows by no more than what is left, so the subtraction cannot wrap. At the end of the
  // data the count falls short, which giflib takes as a failed read.
  const std::size_t n = std::min(static_cast<std::size_t>(count), reader->bytes.size() - reader->at);
  std::copy_n(reader->bytes.begin() + static_cast<std::ptrdiff_t>(reader->at), n, out);
  reader->at += n;
  return static_cast<int>(n);
}

}  // namespace

Grid<Colour> DecodeBmp24(std::span<const std::uint8_t> bytes) {
  // The size test stands first, so the field reads after it stay inside the 54 bytes of the file
  // header (14) and the info header (40).
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || ReadU16(bytes, 28) != 24 ||
      ReadU32(bytes, 30) != 0) {
    throw std::runtime_error("not an uncompressed 24-bit bitmap");
  }
  const auto width = static_cast<int>(ReadU32(bytes, 18));
  const auto height = static_cast<int>(ReadU32(bytes, 22));
  // The pixels' place is read from the file, not assumed to follow the headers directly.
  const std::size_t offset = ReadU32(bytes, 10);
  const std::size_t row_bytes = RowBytes(width, 24);
  if (offset + row_bytes * height > bytes.size()) {
    throw std::runtime_error("bitmap rows run past the end of the file");
  }
  Grid<Colour> grid{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const std::size_t start = offset + row_bytes * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t p = start + static_cast<std::size_t>(x) * 3;
      // The file stores blue, green, red, hence the reversed order.
      grid.pixels[static_cast<std::size_t>(y) * width + x] = Colour{bytes[p + 2], bytes[p + 1], bytes[p]};
    }
  }
  return grid;
}

Gif DecodeGif(std::span<const std::uint8_t> bytes) {
  Gif result;
  // The minimum keeps an input shorter than six bytes from being read past its end.
  result.signature.assign(bytes.begin(), bytes.begin() + std::min<std::ptrdiff_t>(6, std::ssize(bytes)));
  MemoryReader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
  if (gif == nullptr) {
    throw std::runtime_error(std::string("GIF did not open: ") + GifErrorString(error));
  }
  if (DGifSlurp(gif) != GIF_OK) {
    // The text is fetched before the close, which frees `gif` and its error code.
    const std::string why = GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    throw std::runtime_error("GIF did not decode: " + why);
  }
  result.image_count = gif->ImageCount;
  // While slurping, giflib moves the extensions it meets before an image onto that image and
  // leaves just the trailing ones on the file, so both counts are added.
  result.extension_blocks = gif->ExtensionBlockCount;
  for (int i = 0; i < gif->ImageCount; ++i) {
    result.extension_blocks += gif->SavedImages[i].ExtensionBlockCount;
  }
  if (gif->SColorMap != nullptr) {
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType& c = gif->SColorMap->Colors[i];
      result.colour_table.push_back({c.Red, c.Green, c.Blue});
    }
  }
  // Only the first image is described; with none, the sizes stay 0 and `indices` stays empty. The
  // raster is copied because closing the file frees it.
  if (gif->ImageCount > 0) {
    const SavedImage& image = gif->SavedImages[0];
    result.local_colour_table = image.ImageDesc.ColorMap != nullptr;
    result.image_left = image.ImageDesc.Left;
    result.image_top = image.ImageDesc.Top;
    result.image_width = image.ImageDesc.Width;
    result.image_height = image.ImageDesc.Height;
    result.indices =
        Grid<int>{image.ImageDesc.Width, image.ImageDesc.Height,
                  std::vector<int>(image.RasterBits,
                                   image.RasterBits + static_cast<std::ptrdiff_t>(image.ImageDesc.Width) *
                                                          image.ImageDesc.Height)};
  }
  DGifCloseFile(gif, &error);
  return result;
}

// Walks the directory, which is a 6-byte header and then 16 bytes per image, and follows each
// entry to its image: a bitmap header, the palette, the colour rows and the mask rows, one
// straight after the other. `at` moves through these parts in that order.
Icon DecodeIco(std::span<const std::uint8_t> bytes) {
  Icon icon;
  icon.reserved = static_cast<int>(ReadU16(bytes, 0));
  icon.type = static_cast<int>(ReadU16(bytes, 2));
  const auto count = static_cast<int>(ReadU16(bytes, 4));
  for (int i = 0; i < count; ++i) {
    const std::size_t e = 6 + 16 * static_cast<std::size_t>(i);
    IconEntry entry;
    // A byte cannot hold 256, so the format writes it as 0.
    entry.width = bytes[e] == 0 ? 256 : bytes[e];
    entry.height = bytes[e + 1] == 0 ? 256 : bytes[e + 1];
    entry.colour_count = bytes[e + 2];
    entry.planes = static_cast<int>(ReadU16(bytes, e + 4));
    entry.bits_per_pixel = static_cast<int>(ReadU16(bytes, e + 6));
    entry.bytes = ReadU32(bytes, e + 8);
    entry.offset = ReadU32(bytes, e + 12);
    if (entry.offset + entry.bytes > bytes.size()) {
      throw std::runtime_error("icon image runs past the end of the file");
    }
    const std::size_t h = entry.offset;
    entry.header_width = static_cast<int>(ReadU32(bytes, h + 4));
    entry.header_height = static_cast<int>(ReadU32(bytes, h + 8));
    entry.header_bits_per_pixel = static_cast<int>(ReadU16(bytes, h + 14));
    const int palette_size = 1 << entry.header_bits_per_pixel;
    // The header's first field is its own length, so adding it lands on the palette.
    std::size_t at = h + ReadU32(bytes, h);
    // Palette entries take 4 bytes, blue, green, red and one that is skipped; 4 bits per pixel
    // means 16 entries, or 64 bytes.
    for (int c = 0; c < palette_size; ++c, at += 4) {
      entry.palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    const int w = entry.header_width;
    // A stored height of 64 means 32 colour rows followed by 32 mask rows.
    const int rows = entry.header_height / 2;
    entry.colours = UnpackRows(bytes, at, w, rows, entry.header_bits_per_pixel);
    // For 32 x 32 at 4 bits this skips 16 * 32 = 512 bytes to reach the mask.
    at += RowBytes(w, entry.header_bits_per_pixel) * static_cast<std::size_t>(rows);
    entry.mask = UnpackRows(bytes, at, w, rows, 1);
    icon.images.push_back(std::move(entry));
  }
  return icon;
}

}  // namespace assets
