// The pixels the build embeds are exactly what SDL2_image and SDL's conversion make of the stored files:
// the frame pictures in the frame format, the icon's 32 x 32 image with its mask as alpha.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "assets/embedded_assets.hpp"
#include "assets/embedded_pictures.hpp"

namespace {

struct EmbeddedCase {
  const char* name;
  std::span<const std::uint8_t> (*file)();
  assets::PixelPicture (*pixels)();
  Uint32 format;
};

void PrintTo(const EmbeddedCase& c, std::ostream* out) {
  *out << c.name;
}

class EmbeddedPicture : public testing::TestWithParam<EmbeddedCase> {};

TEST_P(EmbeddedPicture, EqualsTheStoredFileDecodedBySdlImage) {
  const EmbeddedCase& c = GetParam();
  const std::span<const std::uint8_t> bytes = c.file();
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, c.format, 0);
  SDL_FreeSurface(decoded);
  ASSERT_NE(converted, nullptr) << SDL_GetError();

  const assets::PixelPicture embedded = c.pixels();
  ASSERT_EQ(embedded.width, converted->w);
  ASSERT_EQ(embedded.height, converted->h);
  int differing = 0;
  for (int y = 0; y < converted->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * converted->pitch);
    for (int x = 0; x < converted->w; ++x) {
      const std::uint32_t mine = embedded.pixels[static_cast<std::ptrdiff_t>(y) * embedded.width + x];
      if (mine != row[x] && ++differing <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": embedded " << std::hex << mine << ", decoded "
                      << row[x];
      }
    }
  }
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(converted);
}

// SDL2_image takes the icon's image with the most colours: the 32 x 32 16-colour one the window shows.
INSTANTIATE_TEST_SUITE_P(
    Assets, EmbeddedPicture,
    testing::Values(
        EmbeddedCase{"Rink", assets::RinkPicture, assets::RinkPixels, SDL_PIXELFORMAT_XRGB8888},
        EmbeddedCase{"BlueFigure", assets::BlueFigure, assets::BlueFigurePixels, SDL_PIXELFORMAT_XRGB8888},
        EmbeddedCase{"RedFigure", assets::RedFigure, assets::RedFigurePixels, SDL_PIXELFORMAT_XRGB8888},
        EmbeddedCase{"WindowIcon", assets::ProgramIcon, assets::WindowIconPixels, SDL_PIXELFORMAT_ARGB8888}),
    [](const testing::TestParamInfo<EmbeddedCase>& info) { return std::string(info.param.name); });

}  // namespace
