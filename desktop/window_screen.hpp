// The window's pixels: the surface frames are composed into, and presenting just the rectangles that
// changed, nothing while the window is minimised.
#pragma once

#include <SDL.h>

#include <span>

#include "desktop/pixel_geometry.hpp"
#include "desktop/sdl_handles.hpp"

namespace platform {

class WindowScreen {
 public:
  // `window` must outlive this.
  explicit WindowScreen(SDL_Window* window);

  // The surface to compose the client area into: SDL's window surface itself when it is in the frame
  // format, so no second copy of the window is kept; otherwise a frame of ours that Show copies from.
  // `fresh` tells that it holds nothing yet (the first call, or SDL made the window a new surface).
  SDL_Surface* Frame(bool& fresh);

  void Show(std::span<const PixelRect> rects);
  void ShowAll();

 private:
  SDL_Window* window_;
  SDL_Surface* window_surface_ = nullptr;
  SurfacePtr own_frame_;
};

}  // namespace platform
