// The main loop: wait for the next timer deadline or an event, deliver what is due in creation
// order, redraw what changed; at rest, wait for an event alone. Everything runs on this thread: no SDL
// timers, no busy wait, no vsync.
#include "desktop/desktop_window.hpp"

#include <SDL.h>

#include <chrono>
#include <climits>
#include <stdexcept>
#include <string>

#include "desktop/exit_now.hpp"
#include "desktop/frame_changes.hpp"
#include "desktop/frame_composer.hpp"
#include "desktop/frame_pictures.hpp"
#include "desktop/key_feed.hpp"
#include "desktop/sdl_handles.hpp"
#include "desktop/video_session.hpp"
#include "desktop/window_screen.hpp"
#include "desktop/x11_error_handlers.hpp"
#include "desktop/x11_window_settings.hpp"
#include "platform/form_events.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The class the desktop entry's StartupWMClass names.
constexpr const char* kWindowClass = "vantorel";

// Created hidden, so the window manager only ever sees the finished settings; no high-DPI flag, so a
// client pixel is a screen pixel at 15 twips each.
WindowPtr OpenHiddenWindow(const Form& form, const PixelRect& client, SDL_Surface* icon) {
  const std::string title(form.Caption());
  WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, client.w,
                                    client.h, SDL_WINDOW_HIDDEN));
  if (!window) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  SDL_SetWindowIcon(window.get(), icon);
  ApplyX11WindowSettings(window.get(), kWindowClass);
  // SDL draws only to screens whose pixels it knows (not 8-bit palettes, not 30-bit colour): asked for
  // the window's surface now, it tells before anything shows.
  if (SDL_GetWindowSurface(window.get()) == nullptr) {
    const std::string why = SDL_GetError();
    const int depth = X11DepthOf(window.get());
    if (depth != 0) {
      throw std::runtime_error("cannot draw in the window: the screen's depth of " + std::to_string(depth) +
                               " bits per pixel is not one SDL can draw to (" + why + ")");
    }
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  return window;
}

// Whole milliseconds until `deadline` (SDL's wait counts in them), rounded up so a wake is never early.
int WaitMilliseconds(std::chrono::nanoseconds deadline, std::chrono::nanoseconds now) {
  if (deadline == std::chrono::nanoseconds::max()) {
    return -1;
  }
  if (deadline <= now) {
    return 0;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  return wait > INT_MAX ? INT_MAX : static_cast<int>(wait);
}

// At rest the loop waits with no timeout, so only an event can end the wait. Keys come as events only
// while the window has the keyboard focus; without it they are polled from the X server at each tick,
// so the loop sleeps at rest only while focused.
bool KeysComeAsEvents(SDL_Window* window) {
  return SDL_GetKeyboardFocus() == window;
}

enum class Outcome { Go, Close };

// One event: keys go to the key state, window events to the screen; nothing reaches the form.
Outcome Handle(const SDL_Event& event, KeyFeed& keys, unsigned long x_window, bool& show_all) {
  switch (event.type) {
    case SDL_QUIT:
      return Outcome::Close;
    case SDL_SYSWMEVENT:
      // SDL would wait forever to see the window it still counts as shown unmapped: no way back.
      if (TellsX11WindowDestroyed(*event.syswm.msg, x_window)) {
        ExitNowWithLine("the window was destroyed by another program");
      }
      break;
    case SDL_KEYDOWN:
      keys.OnKeyDown(event.key);
      break;
    case SDL_KEYMAPCHANGED:
      keys.OnKeymapChanged();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return Outcome::Close;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          show_all = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return Outcome::Go;
}

// The match in its window until a close request; then everything SDL holds is let go.
void PlayUntilClosed(Form& form, KeyState& keys, X11ErrorHandlers& x_errors) {
  const VideoSession video;
  const FramePictures pictures;
  const SurfacePtr icon = WindowIcon();
  const PixelRect client = ClientOf(form);
  const WindowPtr window = OpenHiddenWindow(form, client, icon.get());
  // The game reads keys only by polling; no text input, no input method.
  SDL_StopTextInput();
  const unsigned long x_window = X11WindowOf(window.get());
  x_errors.WatchWindow(x_window);
  if (x_window != 0) {
    // The X server's events pass through, so the window's destruction by another program is seen.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }

  KeyFeed key_feed(keys);
  FrameComposer composer(pictures);
  WindowScreen screen(window.get());

  const Clock::time_point created = Clock::now();
  const auto since_created = [created] { return std::chrono::nanoseconds(Clock::now() - created); };

  FormEvents events(form, keys);
  FrameChanges changes(form);
  bool show_all = true;
  bool shown = false;

  for (;;) {
    // Compose what changed (all of it on a new surface) and present it.
    bool fresh = false;
    SDL_Surface* frame = screen.Frame(fresh);
    const std::vector<PixelRect> changed = changes.Take(form);
    if (fresh) {
      composer.Compose(form, frame, client);
      show_all = true;
    } else {
      for (const PixelRect& rect : changed) {
        composer.Compose(form, frame, rect);
      }
    }
    if (!shown) {
      // The first frame is ready before the window appears.
      SDL_ShowWindow(window.get());
      shown = true;
    }
    if (show_all) {
      screen.ShowAll();
    } else {
      screen.Show(changed);
    }
    show_all = false;

    const bool asleep = events.AtRest() && KeysComeAsEvents(window.get());
    const auto deadline = asleep ? std::chrono::nanoseconds::max() : events.NextDeadline();
    SDL_Event event;
    const int wait = WaitMilliseconds(deadline, since_created());
    bool pending = wait == 0 ? SDL_PollEvent(&event) != 0 : SDL_WaitEventTimeout(&event, wait) != 0;
    while (pending) {
      if (Handle(event, key_feed, x_window, show_all) == Outcome::Close) {
        return;
      }
      pending = SDL_PollEvent(&event) != 0;
    }
    x_errors.Check();

    const auto now = since_created();
    if (asleep) {
      events.Resume(now);
    }
    if (events.NextDeadline() <= now) {
      key_feed.Update();
      events.DeliverDue(now);
    }
  }
}

}  // namespace

int RunOnDesktop(Form& form, KeyState& keys) {
  // Before SDL connects to the display, so SDL's own handler hands every error on to these.
  X11ErrorHandlers x_errors;
  PlayUntilClosed(form, keys, x_errors);
  // What the server refused while SDL let go of the window and the display counts too.
  x_errors.Check();
  return 0;
}

}  // namespace platform
