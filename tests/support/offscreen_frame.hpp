// Frames composed without a display, exactly as the window composes them, and their pixels.
#pragma once

#include <SDL.h>

#include "desktop/frame_composer.hpp"
#include "desktop/frame_pictures.hpp"
#include "desktop/sdl_handles.hpp"
#include "platform/elements.hpp"
#include "platform/form.hpp"

namespace vantorel_test {

class OffscreenFrames {
 public:
  OffscreenFrames();

  // The whole client area of `form` as the window shows it now.
  platform::SurfacePtr Compose(const platform::Form& form);

  [[nodiscard]] const platform::FramePictures& pictures() const { return pictures_; }

 private:
  platform::FramePictures pictures_;
  platform::FrameComposer composer_;
};

// The colour of pixel (x, y) of a 32-bit surface.
platform::Color PixelAt(const SDL_Surface* surface, int x, int y);

}  // namespace vantorel_test
