// Copying frame rectangles onto SDL's window surface and presenting just those.
#include "platform/window_screen.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Copies the given frame rectangles to the same places on the window's surface, then presents them
// in one update. Both pointers are borrowed.
WindowScreen::WindowScreen(SDL_Window* window, SDL_Surface* frame) : window_(window), frame_(frame) {}

void WindowScreen::Show(std::span<const PixelRect> rects) {
  if (rects.empty() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
    return;
  }
  // Fetched anew on each call, because SDL invalidates the window surface when the window is
  // resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  std::vector<SDL_Rect> parts;
  parts.reserve(rects.size());
  for (const PixelRect& rect : rects) {
    SDL_Rect part{rect.x, rect.y, rect.w, rect.h};
    // SDL_BlitSurface overwrites the destination rectangle with the clipped result, so it gets a
    // copy and `part` stays as given for the update.
    SDL_Rect place = part;
    SDL_BlitSurface(frame_, &part, surface, &place);
    parts.push_back(part);
  }
  if (SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size())) != 0) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
}

void WindowScreen::ShowAll() {
  const PixelRect all{0, 0, frame_->w, frame_->h};
  Show(std::span(&all, 1));
}

}  // namespace platform
