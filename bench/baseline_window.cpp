// The window bench's baseline, the floor of this stack: a bare SDL2 window of the game's size that shows
// the rink picture 64 times a second along the game's drawing path (the same hints, the rink copied onto
// SDL's window surface, the whole window presented) and does nothing else. No frame of its own: the
// decoded picture goes straight onto the window. The window's close request ends it with status 0.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "platform/frame_pictures.hpp"
#include "platform/sdl_handles.hpp"
#include "platform/video_session.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientWidth = 848;                             // pixels, as the game's client area
constexpr int kClientHeight = 496;                            // pixels
constexpr std::chrono::nanoseconds kFramePeriod{15'625'000};  // 1/64 s

int Run() {
  const platform::VideoSession video;
  const platform::WindowPtr window(SDL_CreateWindow("Vantorel baseline", SDL_WINDOWPOS_UNDEFINED,
                                                    SDL_WINDOWPOS_UNDEFINED, kClientWidth, kClientHeight, 0));
  if (!window) {
    std::fprintf(stderr, "baseline: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  const platform::FramePictures pictures;
  SDL_Surface* rink = pictures.Of(platform::Picture::Rink);

  auto next = Clock::now();
  for (;;) {
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    if (screen == nullptr || SDL_BlitSurface(rink, nullptr, screen, nullptr) != 0 ||
        SDL_UpdateWindowSurface(window.get()) != 0) {
      std::fprintf(stderr, "baseline: cannot draw in the window: %s\n", SDL_GetError());
      return 1;
    }
    next += kFramePeriod;
    for (auto now = Clock::now(); now < next; now = Clock::now()) {
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0 && event.type == SDL_QUIT) {
        return 0;
      }
    }
  }
}

}  // namespace

int main() {
  try {
    return Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "baseline: %s\n", error.what());
    return 1;
  }
}
