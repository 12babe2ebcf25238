// The pictures built into the program decode from memory with SDL2_image, as the window decodes them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "assets/embedded_assets.hpp"

namespace {

struct EmbeddedCase {
  const char* name;
  std::span<const std::uint8_t> (*bytes)();
  int width;
  int height;
};

void PrintTo(const EmbeddedCase& c, std::ostream* out) {
  *out << c.name;
}

class EmbeddedPicture : public testing::TestWithParam<EmbeddedCase> {};

TEST_P(EmbeddedPicture, DecodesFromMemoryToItsSize) {
  const EmbeddedCase& c = GetParam();
  const std::span<const std::uint8_t> bytes = c.bytes();
  ASSERT_FALSE(bytes.empty());
  SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  ASSERT_NE(surface, nullptr) << IMG_GetError();
  EXPECT_EQ(surface->w, c.width);
  EXPECT_EQ(surface->h, c.height);
  SDL_FreeSurface(surface);
}

// SDL2_image takes the icon's image with the most colours: one of the 32 x 32 16-colour pictures.
INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedPicture,
                         testing::Values(EmbeddedCase{"Rink", assets::RinkPicture, 849, 506},
                                         EmbeddedCase{"BlueFigure", assets::BlueFigure, 64, 129},
                                         EmbeddedCase{"RedFigure", assets::RedFigure, 63, 125},
                                         EmbeddedCase{"ProgramIcon", assets::ProgramIcon, 32, 32}),
                         [](const testing::TestParamInfo<EmbeddedCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
