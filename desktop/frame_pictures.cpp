// Surfaces that point at the embedded pixels: nothing is decoded, converted or copied at start-up.
#include "desktop/frame_pictures.hpp"

#include <stdexcept>
#include <string>

#include "assets/embedded_pictures.hpp"

namespace platform {
namespace {

// SDL reads the pixels where they lie; they are read-only data, and nothing ever draws into these
// surfaces (SDL's blits only read their source).
SurfacePtr Over(const assets::PixelPicture& picture, Uint32 format, const char* what) {
  constexpr int kBytesPerPixel = 4;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels),
                                                        picture.width, picture.height, 32,
                                                        picture.width * kBytesPerPixel, format));
  if (!surface) {
    throw std::runtime_error(std::string("cannot make ") + what + ": " + SDL_GetError());
  }
  return surface;
}

}  // namespace

FramePictures::FramePictures()
    : rink_(Over(assets::RinkPixels(), kFrameFormat, "the rink picture")),
      blue_figure_(Over(assets::BlueFigurePixels(), kFrameFormat, "Blue's figure picture")),
      red_figure_(Over(assets::RedFigurePixels(), kFrameFormat, "Red's figure picture")) {}

SDL_Surface* FramePictures::Of(Picture picture) const {
  switch (picture) {
    case Picture::Rink:
      return rink_.get();
    case Picture::BlueFigure:
      return blue_figure_.get();
    case Picture::RedFigure:
      return red_figure_.get();
    case Picture::None:
      break;
  }
  return nullptr;
}

SurfacePtr WindowIcon() {
  // The icon keeps its transparency: outside the drawing the mask lets the title bar show through.
  return Over(assets::WindowIconPixels(), SDL_PIXELFORMAT_ARGB8888, "the window icon");
}

}  // namespace platform
