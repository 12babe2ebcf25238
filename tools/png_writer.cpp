// Stores an RGBA picture as a PNG through libpng, for the desktop's icon theme.
#include "tools/png_writer.hpp"

#include <png.h>

#include <stdexcept>

namespace tools {

namespace {

// Collects libpng's output in a vector: EncodePng registers the vector as the I/O pointer, and
// libpng calls back here with each run of bytes while png_write_png works.
void AppendBytes(png_structp png, png_bytep bytes, png_size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), bytes, bytes + count);
}

// Has to exist although there is nothing to flush: given a null flush function, libpng falls back
// to one that treats the I/O pointer as a FILE.
void NoFlush(png_structp /*png*/) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Raster<Rgba>& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // A failed first call leaves info null as well, so one check covers both allocations.
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("PNG encoder did not start");
  }
  // Both vectors are built before setjmp, so a jump back skips no constructor and the throw still
  // destroys them.
  std::vector<std::uint8_t> out;
  std::vector<png_bytep> rows;
  rows.reserve(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // libpng only reads through these pointers.
    rows.push_back(const_cast<png_bytep>(image.at(0, y).data()));
  }
  // libpng reports failures by jumping back here.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  // Hands over only the row pointers, so rows and image must stay alive until png_write_png
  // returns.
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace tools
