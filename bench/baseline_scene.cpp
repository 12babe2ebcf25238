// The baseline's pictures: the assembler copies the made raw pixels into read-only data, so they are
// mapped from the program file, decoded by nothing at start-up.
#include "bench/baseline_scene.hpp"

#include "assets/embed_file.hpp"

// BASELINE_SCENE_DIR is where the maker wrote them.
#define BASELINE_EMBED(name) VANTOREL_EMBED_FILE("baseline_" name, BASELINE_SCENE_DIR "/" name ".raw", "64")

BASELINE_EMBED("first_frame");
BASELINE_EMBED("background");
BASELINE_EMBED("blue");
BASELINE_EMBED("red");
BASELINE_EMBED("disc");
BASELINE_EMBED("icon");

extern "C" {
extern const std::uint8_t baseline_first_frame_start[];
extern const std::uint8_t baseline_first_frame_end[];
extern const std::uint8_t baseline_background_start[];
extern const std::uint8_t baseline_background_end[];
extern const std::uint8_t baseline_blue_start[];
extern const std::uint8_t baseline_blue_end[];
extern const std::uint8_t baseline_red_start[];
extern const std::uint8_t baseline_red_end[];
extern const std::uint8_t baseline_disc_start[];
extern const std::uint8_t baseline_disc_end[];
extern const std::uint8_t baseline_icon_start[];
extern const std::uint8_t baseline_icon_end[];
}

namespace baseline {

std::span<const std::uint8_t> FirstFrame() {
  return {baseline_first_frame_start, baseline_first_frame_end};
}
std::span<const std::uint8_t> Background() {
  return {baseline_background_start, baseline_background_end};
}
std::span<const std::uint8_t> BlueFigure() {
  return {baseline_blue_start, baseline_blue_end};
}
std::span<const std::uint8_t> RedFigure() {
  return {baseline_red_start, baseline_red_end};
}
std::span<const std::uint8_t> Disc() {
  return {baseline_disc_start, baseline_disc_end};
}
std::span<const std::uint8_t> Icon() {
  return {baseline_icon_start, baseline_icon_end};
}

}  // namespace baseline
