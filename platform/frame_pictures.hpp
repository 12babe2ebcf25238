// The layout's pictures decoded from the program's embedded bytes, ready to draw.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/elements.hpp"
#include "platform/sdl_handles.hpp"

namespace platform {

class FramePictures {
 public:
  // Decodes the rink and both figure pictures; a picture that does not decode throws std::runtime_error.
  FramePictures();

  // The decoded picture in the frame format; nullptr for Picture::None.
  [[nodiscard]] SDL_Surface* Of(Picture picture) const;

 private:
  SurfacePtr rink_;
  SurfacePtr blue_figure_;
  SurfacePtr red_figure_;
};

// Decodes any picture format SDL_image knows from memory into the frame format.
SurfacePtr DecodePicture(std::span<const std::uint8_t> bytes, const char* what);

// The program icon's 32 x 32 image with the most colours, for the window's title bar.
SurfacePtr DecodeWindowIcon();

}  // namespace platform
