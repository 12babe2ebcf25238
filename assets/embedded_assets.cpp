// The stored picture files' bytes: the assembler copies each file into read-only data.
#include "assets/embedded_assets.hpp"

#include "assets/embed_file.hpp"

// VANTOREL_ASSETS_DIR is the assets folder.
#define VANTOREL_EMBED(name, file) VANTOREL_EMBED_FILE("vantorel_" name, VANTOREL_ASSETS_DIR "/" file, "16")

// Each line here stores one file between a pair of labels, and each accessor below returns the
// span between its pair, so a picture's length is the distance between two addresses and is kept
// nowhere else. The name must match the extern declarations exactly, because only the linker joins
// the two.
VANTOREL_EMBED("rink", "rink.bmp");
VANTOREL_EMBED("blue", "blue.gif");
VANTOREL_EMBED("red", "red.gif");
VANTOREL_EMBED("icon", "vantorel.ico");

extern "C" {
// Declared as arrays, so that the label's own address is the value used.
extern const std::uint8_t vantorel_rink_start[];
extern const std::uint8_t vantorel_rink_end[];
extern const std::uint8_t vantorel_blue_start[];
extern const std::uint8_t vantorel_blue_end[];
extern const std::uint8_t vantorel_red_start[];
extern const std::uint8_t vantorel_red_end[];
extern const std::uint8_t vantorel_icon_start[];
extern const std::uint8_t vantorel_icon_end[];
}

namespace assets {

std::span<const std::uint8_t> RinkPicture() {
  return {vantorel_rink_start, vantorel_rink_end};
}
std::span<const std::uint8_t> BlueFigure() {
  return {vantorel_blue_start, vantorel_blue_end};
}
std::span<const std::uint8_t> RedFigure() {
  return {vantorel_red_start, vantorel_red_end};
}
std::span<const std::uint8_t> ProgramIcon() {
  return {vantorel_icon_start, vantorel_icon_end};
}

}  // namespace assets
