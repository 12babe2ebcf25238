// Starting SDL's video subsystem on the display the environment names, and never on SDL's silent
// fallbacks.
#include "desktop/video_session.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/stderr_capture.hpp"

namespace platform {
namespace {

std::string_view Environment(const char* name) {
  // The game starts no thread, and SDL none before SDL_Init.
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value == nullptr ? std::string_view{} : std::string_view{value};
}

// Drivers that draw into memory: a game on them would run on with no window anywhere.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

[[noreturn]] void Fail(const std::string& why) {
  throw std::runtime_error("cannot open a window: " + why);
}

// The display to open: X11 where DISPLAY names one (also on Wayland desktops, through Xwayland, so
// held keys can be read), else Wayland. Asked for by name, SDL tries no other driver when it fails.
struct Display {
  const char* driver;
  std::string name;
};

Display ChooseDisplay() {
  if (const std::string_view x11 = Environment("DISPLAY"); !x11.empty()) {
    return {"x11", "DISPLAY=" + std::string(x11)};
  }
  if (const std::string_view wayland = Environment("WAYLAND_DISPLAY"); !wayland.empty()) {
    return {"wayland", "WAYLAND_DISPLAY=" + std::string(wayland)};
  }
  Fail("no display (is DISPLAY set?)");
}

}  // namespace

VideoSession::VideoSession() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A driver the user asked for by SDL_VIDEODRIVER stands; it is still refused if it shows nothing.
  const std::string_view asked = Environment("SDL_VIDEODRIVER");
  const Display display =
      asked.empty() ? ChooseDisplay() : Display{nullptr, "SDL_VIDEODRIVER=" + std::string(asked)};
  if (display.driver != nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, display.driver);
  }
  // Connecting, the display libraries print their own reasons for failing (libwayland, Xlib's
  // authorisation lines): a failure gives our one line with their words in it.
  StderrCapture library_lines;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string why = SDL_GetError();
    const std::string printed = library_lines.Take();
    Fail("no display answers at " + display.name + " (" + why + (printed.empty() ? "" : "; " + printed) +
         ")");
  }
  library_lines.PassOn();
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || ShowsNothing(driver)) {
    SDL_Quit();
    Fail("the video driver \"" + std::string(driver == nullptr ? "none" : driver) + "\" shows no window");
  }
}

VideoSession::~VideoSession() {
  SDL_Quit();
}

}  // namespace platform
