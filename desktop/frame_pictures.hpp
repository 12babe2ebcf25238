// The layout's pictures and the window icon as SDL surfaces over the pixels the build embedded.
#pragma once

#include <SDL.h>

#include "desktop/sdl_handles.hpp"
#include "platform/elements.hpp"

namespace platform {

class FramePictures {
 public:
  // Surfaces over the embedded rink and figure pixels; std::runtime_error when SDL can't make one.
  FramePictures();

  // The picture in the frame format, for reading only; nullptr for Picture::None.
  [[nodiscard]] SDL_Surface* Of(Picture picture) const;

 private:
  SurfacePtr rink_;
  SurfacePtr blue_figure_;
  SurfacePtr red_figure_;
};

// The program icon's 32 x 32 image with the most colours, in ARGB8888 over the embedded pixels, for the
// window's title bar; std::runtime_error when SDL can't make the surface.
SurfacePtr WindowIcon();

}  // namespace platform
