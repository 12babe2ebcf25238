// One wait on SDL's X connection and the key feed's with ppoll, or SDL's own wait off X11.
#include "desktop/event_wait.hpp"

#include <X11/Xlib.h>
#include <poll.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include "desktop/x11_window_settings.hpp"

namespace platform {
namespace {

// Whole milliseconds until `deadline`, rounded up so the wait never ends early; -1 for none.
int WaitMilliseconds(std::optional<EventWait::Clock::time_point> deadline) {
  if (!deadline) {
    return -1;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*deadline - EventWait::Clock::now()).count();
  return wait <= 0 ? 0 : wait > INT_MAX ? INT_MAX : static_cast<int>(wait);
}

}  // namespace

EventWait::EventWait(SDL_Window* window, KeyFeed& keys) : keys_(keys), x_display_(X11DisplayOf(window)) {}

void EventWait::Wait(std::optional<Clock::time_point> deadline, bool keys_too) {
  Display* display = x_display_;
  if (display == nullptr) {
    // SDL's keys are its own events here: its wait sees them.
    SDL_WaitEventTimeout(nullptr, WaitMilliseconds(deadline));
    return;
  }
  // What was read off a socket already no longer shows there: SDL's queue, and the events a round trip
  // (presenting included) read before its reply. XPending also sends what Xlib still buffers, so the
  // server's answers, and with them the wake, are not held back.
  if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 || XPending(display) > 0 ||
      (keys_too && keys_.InputWaiting())) {
    return;
  }
  timespec timeout{};
  if (deadline) {
    const auto left = *deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
      return;
    }
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
    timeout.tv_sec = static_cast<time_t>(seconds.count());
    timeout.tv_nsec = static_cast<long>(std::chrono::nanoseconds(left - seconds).count());
  }
  std::array<pollfd, 2> sockets{{{ConnectionNumber(display), POLLIN, 0}, {keys_.InputFd(), POLLIN, 0}}};
  const nfds_t watched = keys_too && sockets[1].fd >= 0 ? 2 : 1;
  // A relative timeout counted from after the deadline was read: the wake is never early.
  if (ppoll(sockets.data(), watched, deadline ? &timeout : nullptr, nullptr) < 0 && errno != EINTR) {
    throw std::runtime_error(std::string("cannot wait for events: ") + std::strerror(errno));
  }
}

}  // namespace platform
