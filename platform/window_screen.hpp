// Puts parts of the composed frame on the window: only the rectangles that changed, and nothing while
// the window is minimised.
#pragma once

#include <SDL.h>

#include <span>

#include "platform/pixel_geometry.hpp"

namespace platform {

class WindowScreen {
 public:
  // `window` and `frame` (the client area's composed pixels) must outlive this.
  WindowScreen(SDL_Window* window, SDL_Surface* frame);

  void Show(std::span<const PixelRect> rects);
  void ShowAll();

 private:
  SDL_Window* window_;
  SDL_Surface* frame_;
};

}  // namespace platform
