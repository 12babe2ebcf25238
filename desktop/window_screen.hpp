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

  struct Frame {
    SDL_Surface* surface;
    bool blank;  // holds nothing yet (the first frame, or SDL made the window a new surface)
  };
  // The surface to compose the client area into: SDL's window surface itself when it is in the frame
  // format, so no second copy of the window is kept; otherwise a frame of ours that Show copies from.
  // A blank frame is composed whole, and the next Show puts all of it on the screen.
  Frame NextFrame();

  // The window's pixels on the screen were lost or show anew (exposed, shown, restored, resized): the
  // next Show puts all of the frame there.
  void Expose() { show_all_ = true; }

  // Puts the `changed` rectangles (client pixels) of the frame on the screen, or all of it when due;
  // nothing while the window is minimised or hidden.
  void Show(std::span<const PixelRect> changed);

 private:
  SDL_Window* window_;
  SDL_Surface* window_surface_ = nullptr;
  SurfacePtr own_frame_;
  bool show_all_ = false;
};

}  // namespace platform
