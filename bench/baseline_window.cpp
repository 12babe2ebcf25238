// The window bench's fair baseline: the least a bare SDL2 program does for the game's visible result,
// on the game's software path and window settings. It shows the game's first frame; on the game's
// 1/64 s grid, while keys are held, it moves the two 31 x 45 figures 2 pixels a tick (arrows and
// A, D, W, S, as the game's keys) and the disc, and presents only the changed rectangles. With no key
// held it sleeps until an event. The window's close request ends it with status 0.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "baseline_scene_geometry.hpp"
#include "bench/baseline_scene.hpp"
#include "desktop/sdl_handles.hpp"
#include "desktop/video_session.hpp"
#include "desktop/x11_window_settings.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kTick{15'625'000};  // 1/64 s, the game's grid
constexpr int kStep = 2;                               // pixels per tick, as 30 twips

// Embedded pixels seen as a surface, without a copy; SDL only reads a blit's source.
platform::SurfacePtr Wrap(std::span<const std::uint8_t> pixels, int w, int h, Uint32 format) {
  platform::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), w, h, 32, w * 4, format));
  if (!surface) {
    throw std::runtime_error(std::string("cannot use the built-in pixels: ") + SDL_GetError());
  }
  return surface;
}

struct Sprite {
  platform::SurfacePtr image;
  SDL_Rect place;
};

// Keeps a rectangle inside the client area.
void Clamp(SDL_Rect& r) {
  r.x = std::clamp(r.x, 0, baseline::kClientWidth - r.w);
  r.y = std::clamp(r.y, 0, baseline::kClientHeight - r.h);
}

SDL_Rect Unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

class Scene {
 public:
  Scene()
      : first_frame_(Wrap(baseline::FirstFrame(), baseline::kClientWidth, baseline::kClientHeight,
                          platform::kFrameFormat)),
        background_(Wrap(baseline::Background(), baseline::kClientWidth, baseline::kClientHeight,
                         platform::kFrameFormat)),
        blue_{Wrap(baseline::BlueFigure(), baseline::kBlueStart.w, baseline::kBlueStart.h,
                   platform::kFrameFormat),
              baseline::kBlueStart},
        red_{
            Wrap(baseline::RedFigure(), baseline::kRedStart.w, baseline::kRedStart.h, platform::kFrameFormat),
            baseline::kRedStart},
        disc_{Wrap(baseline::Disc(), baseline::kDiscStart.w, baseline::kDiscStart.h, platform::kFrameFormat),
              baseline::kDiscStart} {
    SDL_SetColorKey(disc_.image.get(), SDL_TRUE, baseline::kSeeThrough);
  }

  void DrawFirstFrame(SDL_Surface* screen) { Blit(first_frame_.get(), nullptr, screen, nullptr); }

  // One tick: each figure steps by its held keys, the disc moves while any key is held. Draws the
  // change into `screen` and gives the rectangles to present; false when no key is held.
  bool Tick(const Uint8* keys, SDL_Surface* screen, std::array<SDL_Rect, 3>& changed) {
    const auto axis = [keys](SDL_Scancode less, SDL_Scancode more) {
      return kStep * (static_cast<int>(keys[more] != 0) - static_cast<int>(keys[less] != 0));
    };
    const bool blue_keys = keys[SDL_SCANCODE_LEFT] != 0 || keys[SDL_SCANCODE_RIGHT] != 0 ||
                           keys[SDL_SCANCODE_UP] != 0 || keys[SDL_SCANCODE_DOWN] != 0;
    const bool red_keys = keys[SDL_SCANCODE_A] != 0 || keys[SDL_SCANCODE_D] != 0 ||
                          keys[SDL_SCANCODE_W] != 0 || keys[SDL_SCANCODE_S] != 0;
    if (!blue_keys && !red_keys) {
      return false;
    }
    const std::array<SDL_Rect, 3> before{blue_.place, red_.place, disc_.place};
    blue_.place.x += axis(SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT);
    blue_.place.y += axis(SDL_SCANCODE_UP, SDL_SCANCODE_DOWN);
    red_.place.x += axis(SDL_SCANCODE_A, SDL_SCANCODE_D);
    red_.place.y += axis(SDL_SCANCODE_W, SDL_SCANCODE_S);
    MoveDisc();
    Clamp(blue_.place);
    Clamp(red_.place);

    // Uncover the old places, then draw every sprite over them, the disc last as the game does.
    for (SDL_Rect old : before) {
      Blit(background_.get(), &old, screen, &old);
    }
    for (Sprite* sprite : {&blue_, &red_, &disc_}) {
      SDL_Rect place = sprite->place;
      Blit(sprite->image.get(), nullptr, screen, &place);
    }
    changed = {Unite(before[0], blue_.place), Unite(before[1], red_.place), Unite(before[2], disc_.place)};
    return true;
  }

 private:
  static void Blit(SDL_Surface* from, SDL_Rect* part, SDL_Surface* to, SDL_Rect* place) {
    if (SDL_BlitSurface(from, part, to, place) != 0) {
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
  }

  // Diagonally, turning at the client area's edges.
  void MoveDisc() {
    SDL_Rect& r = disc_.place;
    if (r.x + disc_dx_ < 0 || r.x + r.w + disc_dx_ > baseline::kClientWidth) {
      disc_dx_ = -disc_dx_;
    }
    if (r.y + disc_dy_ < 0 || r.y + r.h + disc_dy_ > baseline::kClientHeight) {
      disc_dy_ = -disc_dy_;
    }
    r.x += disc_dx_;
    r.y += disc_dy_;
  }

  platform::SurfacePtr first_frame_;
  platform::SurfacePtr background_;
  Sprite blue_;
  Sprite red_;
  Sprite disc_;
  int disc_dx_ = kStep;
  int disc_dy_ = kStep;
};

SDL_Surface* ScreenOf(SDL_Window* window) {
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (screen == nullptr) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  return screen;
}

void Present(SDL_Window* window, const SDL_Rect* rects, int count) {
  const int failed =
      rects == nullptr ? SDL_UpdateWindowSurface(window) : SDL_UpdateWindowSurfaceRects(window, rects, count);
  if (failed != 0) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
}

// Whole milliseconds until `deadline`, rounded up so a wake is never early.
int WaitMilliseconds(Clock::time_point deadline) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(wait, 0, INT_MAX));
}

int Run() {
  const platform::VideoSession video;
  Scene scene;
  const platform::WindowPtr window(SDL_CreateWindow("Vantorel baseline", SDL_WINDOWPOS_UNDEFINED,
                                                    SDL_WINDOWPOS_UNDEFINED, baseline::kClientWidth,
                                                    baseline::kClientHeight, SDL_WINDOW_HIDDEN));
  if (!window) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  const platform::SurfacePtr icon =
      Wrap(baseline::Icon(), baseline::kIconSize, baseline::kIconSize, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window.get(), icon.get());
  platform::ApplyX11WindowSettings(window.get(), "vantorel-baseline");
  SDL_StopTextInput();
  const Clock::time_point created = Clock::now();

  scene.DrawFirstFrame(ScreenOf(window.get()));
  SDL_ShowWindow(window.get());
  Present(window.get(), nullptr, 0);

  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  bool moving = false;
  Clock::time_point next_tick = created;
  for (;;) {
    SDL_Event event;
    bool pending =
        moving ? SDL_WaitEventTimeout(&event, WaitMilliseconds(next_tick)) != 0 : SDL_WaitEvent(&event) != 0;
    bool show_all = false;
    bool key_went_down = false;
    while (pending) {
      if (event.type == SDL_QUIT ||
          (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        return 0;
      }
      show_all = show_all || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
      key_went_down = key_went_down || event.type == SDL_KEYDOWN;
      pending = SDL_PollEvent(&event) != 0;
    }
    if (show_all) {
      Present(window.get(), nullptr, 0);
    }
    const Clock::time_point now = Clock::now();
    if (!moving) {
      // Asleep, only a key going down starts the ticks again, at the grid's next one.
      if (key_went_down) {
        moving = true;
        next_tick = created + (now - created) / kTick * kTick + kTick;
      }
      continue;
    }
    if (now < next_tick) {
      continue;
    }
    // A late tick runs once; the next one stays on the grid.
    next_tick += (now - next_tick) / kTick * kTick + kTick;
    std::array<SDL_Rect, 3> changed{};
    moving = scene.Tick(keys, ScreenOf(window.get()), changed);
    if (moving) {
      Present(window.get(), changed.data(), static_cast<int>(changed.size()));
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
