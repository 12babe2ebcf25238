// The main loop: present what changed, handle events, deliver what is due. It waits for the next tick's
// deadline or an event; at rest, for an event or a key alone, then goes on on the same grid. Everything
// runs on this thread: no SDL timers, no busy wait, no vsync.
#include "desktop/desktop_window.hpp"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/event_wait.hpp"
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

using Clock = EventWait::Clock;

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

enum class Outcome { Go, Close };

// The match in its window until a close request; then everything SDL holds is let go, in the reverse
// order of making.
class WindowedMatch {
 public:
  WindowedMatch(Form& form, KeyState& keys, X11ErrorHandlers& x_errors);

  void PlayUntilClosed() {
    // The first frame is ready before the window appears.
    ComposeChanges();
    SDL_ShowWindow(window_.get());
    for (;;) {
      Present();
      if (HandleEvents() == Outcome::Close) {
        return;
      }
      DeliverDue();
    }
  }

 private:
  std::vector<PixelRect> ComposeChanges();
  void Present() { screen_.Show(ComposeChanges()); }
  Outcome HandleEvents();
  Outcome Handle(const SDL_Event& event);
  void DeliverDue();
  [[nodiscard]] std::chrono::nanoseconds SinceCreated() const { return Clock::now() - created_; }

  Form& form_;
  X11ErrorHandlers& x_errors_;
  const VideoSession video_;
  const FramePictures pictures_;
  const SurfacePtr icon_ = WindowIcon();
  const PixelRect client_;
  const WindowPtr window_;
  const unsigned long x_window_;
  KeyFeed key_feed_;
  FrameComposer composer_;
  WindowScreen screen_;
  EventWait wait_;
  const Clock::time_point created_ = Clock::now();
  FormEvents events_;
  FrameChanges changes_;
};

WindowedMatch::WindowedMatch(Form& form, KeyState& keys, X11ErrorHandlers& x_errors)
    : form_(form),
      x_errors_(x_errors),
      client_(ClientOf(form)),
      window_(OpenHiddenWindow(form, client_, icon_.get())),
      x_window_(X11WindowOf(window_.get())),
      key_feed_(keys),
      composer_(pictures_),
      screen_(window_.get()),
      wait_(window_.get(), key_feed_),
      events_(form, keys),
      changes_(form) {
  // The game reads keys only by polling; no text input, no input method.
  SDL_StopTextInput();
  x_errors_.WatchWindow(x_window_);
  if (x_window_ != 0) {
    // The X server's events pass through, so the window's destruction by another program is seen.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
}

// What changed since the last look, composed into the window's frame (all of it when the frame is
// blank); returns where it changed.
std::vector<PixelRect> WindowedMatch::ComposeChanges() {
  const WindowScreen::Frame frame = screen_.NextFrame();
  std::vector<PixelRect> changed = changes_.Take(form_);
  if (frame.blank) {
    composer_.Compose(form_, frame.surface, client_);
  } else {
    for (const PixelRect& rect : changed) {
      composer_.Compose(form_, frame.surface, rect);
    }
  }
  return changed;
}

// Waits for the next tick's deadline or an event, at rest for an event or a key alone, and handles every
// event that came with one pump of SDL's. After rest the ticks go on on the same grid from now.
Outcome WindowedMatch::HandleEvents() {
  const bool resting = events_.AtRest();
  if (resting) {
    wait_.UntilEventOrKey();
  } else {
    wait_.UntilDeadlineOrEvent(created_ + events_.NextDeadline());
  }
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (Handle(event) == Outcome::Close) {
      return Outcome::Close;
    }
  }
  x_errors_.Check();
  if (resting) {
    events_.Resume(SinceCreated());
  }
  return Outcome::Go;
}

// One event: keys go to the key feed, window events to the screen; nothing reaches the form.
Outcome WindowedMatch::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Outcome::Close;
    case SDL_SYSWMEVENT:
      // SDL would wait forever to see the window it still counts as shown unmapped: no way back.
      if (TellsX11WindowDestroyed(*event.syswm.msg, x_window_)) {
        ExitNowWithLine("the window was destroyed by another program");
      }
      break;
    case SDL_KEYDOWN:
      key_feed_.OnKeyDown(event.key);
      break;
    case SDL_KEYMAPCHANGED:
      key_feed_.OnKeymapChanged();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return Outcome::Close;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          screen_.Expose();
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

// The tick due now, if one is: the keys as they are, then every due timer's event.
void WindowedMatch::DeliverDue() {
  const auto now = SinceCreated();
  if (events_.NextDeadline() <= now) {
    key_feed_.Update();
    events_.DeliverDue(now);
  }
}

}  // namespace

int RunOnDesktop(Form& form, KeyState& keys) {
  // Before SDL connects to the display, so SDL's own handler hands every error on to these.
  X11ErrorHandlers x_errors;
  WindowedMatch(form, keys, x_errors).PlayUntilClosed();
  // What the server refused while SDL let go of the window and the display counts too.
  x_errors.Check();
  return 0;
}

}  // namespace platform
