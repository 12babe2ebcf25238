// Owning handles for the SDL objects the window and the frame composer keep.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// Every frame is composed in this format: 8 bits per colour, one unused byte, whatever the screen has.
inline constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_XRGB8888;

// A new frame-format surface, or std::runtime_error naming `what` when SDL can't make one.
SurfacePtr MakeFrameSurface(int width, int height, const char* what);

}  // namespace platform
