// Decoding the embedded pictures with SDL_image.
#include "platform/frame_pictures.hpp"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "assets/embedded_assets.hpp"
#include "platform/icon_image.hpp"

namespace platform {
namespace {

// Turns embedded picture bytes into SDL surfaces in a chosen pixel format. Both public decoders
// and the FramePictures constructor come through here, so a failed load or conversion surfaces as
// std::runtime_error carrying `what` and SDL's reason.
SurfacePtr Decode(std::span<const std::uint8_t> bytes, const char* what, Uint32 format) {
  // The 1 makes SDL_image close the stream itself, even when decoding fails. The stream reads
  // `bytes` in place, so they must stay valid during this call.
  SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!decoded) {
    throw std::runtime_error(std::string("cannot decode ") + what + ": " + IMG_GetError());
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), format, 0));
  if (!converted) {
    throw std::runtime_error(std::string("cannot convert ") + what + ": " + SDL_GetError());
  }
  return converted;
}

}  // namespace

SurfacePtr DecodePicture(std::span<const std::uint8_t> bytes, const char* what) {
  return Decode(bytes, what, kFrameFormat);
}

FramePictures::FramePictures()
    : rink_(DecodePicture(assets::RinkPicture(), "the rink picture")),
      blue_figure_(DecodePicture(assets::BlueFigure(), "Blue's figure picture")),
      red_figure_(DecodePicture(assets::RedFigure(), "Red's figure picture")) {}

// The pointer is borrowed: it is good only while this object lives.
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

SurfacePtr DecodeWindowIcon() {
  // The temporary one-image file can go at return, because the converted surface has its own
  // pixels.
  const std::vector<std::uint8_t> image = IconImageOfSize(assets::ProgramIcon(), 32);
  if (image.empty()) {
    throw std::runtime_error("cannot decode the program icon: it holds no 32 x 32 image");
  }
  // The icon keeps its transparency: outside the drawing the mask lets the title bar show through.
  return Decode(image, "the program icon", SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace platform
