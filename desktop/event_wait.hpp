// Waiting for what the window loop answers: the next deadline on the grid, an event for SDL, or key
// input from the X server. On SDL's X11 driver it waits on the X connections themselves, to the
// nanosecond; elsewhere in SDL's own wait, whole milliseconds rounded up.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

#include "desktop/key_feed.hpp"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, kept out of this header

namespace platform {

class EventWait {
 public:
  using Clock = std::chrono::steady_clock;

  // `window` and `keys` must outlive this.
  EventWait(SDL_Window* window, KeyFeed& keys);

  // Returns once `deadline` has passed (never before) or SDL has events to pump. Key input does not
  // end it: the deadline's tick reads it.
  void UntilDeadlineOrEvent(Clock::time_point deadline) { Wait(deadline, false); }
  // At rest, with no deadline: returns once SDL has events to pump or key input has come, whichever
  // window has the focus.
  void UntilEventOrKey() { Wait(std::nullopt, true); }

 private:
  void Wait(std::optional<Clock::time_point> deadline, bool keys_too);

  KeyFeed& keys_;
  ::_XDisplay* x_display_;  // NOLINT(bugprone-reserved-identifier): SDL's X connection, null off X11
};

}  // namespace platform
