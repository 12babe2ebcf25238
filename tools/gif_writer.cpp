// Stores an indexed picture as a GIF89a through giflib: one global 256-entry colour table, one image
// covering the whole picture, no extension blocks.
#include "tools/gif_writer.hpp"

#include <gif_lib.h>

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
  GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
  if (gif == nullptr) {
    throw std::runtime_error(std::string("GIF encoder did not open: ") + GifErrorString(error));
  }

  std::array<GifColorType, 256> colours{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    colours[i] = GifColorType{table[i].r, table[i].g, table[i].b};
  }
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());

  EGifSetGifVersion(gif, true);
  Check(EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map), gif, "screen");
  Check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), gif, "image");
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      row[static_cast<std::size_t>(x)] = image.at(x, y);
    }
    Check(EGifPutLine(gif, row.data(), image.width), gif, "pixels");
  }
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) != GIF_OK) {
    throw std::runtime_error(std::string("GIF encoder did not close: ") + GifErrorString(error));
  }
  return out;
}

}  // namespace tools
