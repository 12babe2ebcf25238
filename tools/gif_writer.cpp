// Stores an indexed picture as a GIF89a through giflib: one global 256-entry colour table, one image
// covering the whole picture, no extension blocks.
#include "tools/gif_writer.hpp"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tools {

namespace {

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

void Check(int status, GifFileType* gif, const char* step) {
  if (status != GIF_OK) {
    throw std::runtime_error(std::string("GIF encoding failed at ") + step + ": " +
                             GifErrorString(gif->Error));
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const IndexedImage& image, const ColourTable& table) {
  std::vector<std::uint8_t> out;
  int error = 0;
  const auto close = [](GifFileType* g) {
    int ignored = 0;
    EGifCloseFile(g, &ignored);
  };
  std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpen(&out, AppendBytes, &error), close);
  if (gif == nullptr) {
    throw std::runtime_error(std::string("GIF encoder did not open: ") + GifErrorString(error));
  }

  std::array<GifColorType, 256> colours{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    colours[i] = GifColorType{table[i].r, table[i].g, table[i].b};
  }
  // The encoder keeps its own copy of the table.
  const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
      GifMakeMapObject(static_cast<int>(colours.size()), colours.data()), &GifFreeMapObject);

  EGifSetGifVersion(gif.get(), true);
  Check(EGifPutScreenDesc(gif.get(), image.width, image.height, 8, 0, map.get()), gif.get(), "screen");
  Check(EGifPutImageDesc(gif.get(), 0, 0, image.width, image.height, false, nullptr), gif.get(), "image");
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      row[static_cast<std::size_t>(x)] = image.at(x, y);
    }
    Check(EGifPutLine(gif.get(), row.data(), image.width), gif.get(), "pixels");
  }
  // Closing writes the trailer; its result tells whether the whole file was written.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) {
    throw std::runtime_error(std::string("GIF encoder did not close: ") + GifErrorString(error));
  }
  return out;
}

}  // namespace tools
