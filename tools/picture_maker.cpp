// Writes the game's pictures into a folder: rink.bmp, blue.gif, red.gif, vantorel.ico and the icon theme's
// vantorel-16.png and vantorel-32.png. Every run writes the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/bmp_writer.hpp"
#include "tools/figure_drawing.hpp"
#include "tools/figure_palette.hpp"
#include "tools/gif_writer.hpp"
#include "tools/ico_writer.hpp"
#include "tools/icon_drawing.hpp"
#include "tools/icon_png.hpp"
#include "tools/png_writer.hpp"
#include "tools/rink_drawing.hpp"

namespace {

// Draws each picture in memory, encodes it to bytes and passes those to Save, which replaces an
// existing file and throws if the stream reports a failure. main works through the pictures one
// after another. An exception therefore ends the run with status 1 and leaves the files saved
// earlier in place.
void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("could not write " + path.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    // Missing parent folders are created too, and a folder that already exists is not an error.
    std::filesystem::create_directories(folder);

    Save(folder / "rink.bmp", tools::EncodeBmp24(tools::DrawRink()));

    const tools::ColourTable table = tools::FigureColourTable();
    const tools::IndexedImage blue = tools::DrawBlueFigure();
    Save(folder / "blue.gif", tools::EncodeGif(blue, table));
    Save(folder / "red.gif", tools::EncodeGif(tools::MirrorAsRed(blue), table));

    const std::vector<tools::IconImage> icon = tools::DrawProgramIcon();
    Save(folder / "vantorel.ico", tools::EncodeIco(icon));
    // Relies on the order DrawProgramIcon returns: index 1 is 32 x 32 and index 2 is 16 x 16, both
    // in 16 colours. The two-colour image at index 0 goes only into the .ico.
    Save(folder / "vantorel-32.png", tools::EncodePng(tools::IconToRgba(icon[1])));
    Save(folder / "vantorel-16.png", tools::EncodePng(tools::IconToRgba(icon[2])));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
