// Composing straight onto SDL's window surface, and presenting parts of it.
#include "desktop/window_screen.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

SDL_Surface* WindowSurfaceOf(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  return surface;
}

}  // namespace

WindowScreen::WindowScreen(SDL_Window* window) : window_(window) {}

WindowScreen::Frame WindowScreen::NextFrame() {
  SDL_Surface* surface = WindowSurfaceOf(window_);
  // SDL hands out a different surface after it has to remake the one it had, so a changed pointer
  // means the old pixels are gone; the null start value makes the first frame blank too.
  bool blank = surface != window_surface_;
  window_surface_ = surface;
  if (surface->format->format == kFrameFormat) {
    // With no frame of ours, the caller composes into SDL's surface directly and Show skips its
    // copy step.
    own_frame_.reset();
  } else if (blank || !own_frame_) {
    own_frame_ = MakeFrameSurface(surface->w, surface->h, "the window's frame");
    blank = true;
  }
  // Or-ed in, so a request left by Expose survives a frame that is not blank.
  show_all_ = show_all_ || blank;
  return {own_frame_ ? own_frame_.get() : surface, blank};
}

void WindowScreen::Show(std::span<const PixelRect> changed) {
  PixelRect all{};
  std::span<const PixelRect> rects = changed;
  if (show_all_) {
    SDL_GetWindowSize(window_, &all.w, &all.h);
    rects = std::span(&all, 1);
    // Used up even if the minimised test below returns early, so showing the whole frame after a
    // restore depends on a new call to Expose.
    show_all_ = false;
  }
  if (rects.empty() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
    return;
  }
  SDL_Surface* surface = WindowSurfaceOf(window_);
  std::vector<SDL_Rect> parts;
  parts.reserve(rects.size());
  for (const PixelRect& rect : rects) {
    SDL_Rect part{rect.x, rect.y, rect.w, rect.h};
    if (own_frame_) {
      // SDL_BlitSurface writes the clipped rectangle into its last argument; the copy keeps `part`
      // as it was for the update.
      SDL_Rect place = part;
      SDL_BlitSurface(own_frame_.get(), &part, surface, &place);
    }
    parts.push_back(part);
  }
  if (SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size())) != 0) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
}

}  // namespace platform
