// The process's Xlib error and I/O-error handlers while the game runs: one line of ours for a broken
// display connection or a refused request, and silence for what SDL's shutdown is expected to cause.
#pragma once

namespace platform {

// Xlib's handlers are process-wide, so these also govern SDL's own X connections. Only one lives at a
// time. Create it before SDL connects to the display: SDL installs its handler on top and hands every
// error on to the one it found, and puts that one back when it quits.
class X11ErrorHandlers {
 public:
  // Installs the handlers. From then on, a connection to the X server that breaks (the server died or
  // dropped the game) ends the process at once with status 1 and the line "vantorel: lost the
  // connection to the display NAME ..."; Xlib gives no way back from that. A refused request is kept
  // for Check().
  X11ErrorHandlers();
  X11ErrorHandlers(const X11ErrorHandlers&) = delete;
  X11ErrorHandlers& operator=(const X11ErrorHandlers&) = delete;
  X11ErrorHandlers(X11ErrorHandlers&&) = delete;
  X11ErrorHandlers& operator=(X11ErrorHandlers&&) = delete;
  // Puts back the handlers found.
  ~X11ErrorHandlers();

  // The game's own X window. A request naming it that fails with BadWindow or BadDrawable means that
  // another program destroyed it, until BeginShutdown().
  void WatchWindow(unsigned long x_window);
  // The game is closing its window: from now on, failures of requests naming the window are SDL's last
  // messages to it reaching the server after it was destroyed (its wake-up message goes on a second
  // connection that may be read only as SDL quits), and are ignored.
  void BeginShutdown();
  // Throws std::runtime_error with one line for the first request the X server refused that was not
  // expected: "the window was destroyed by another program", or the error and the failed request.
  void Check() const;
};

}  // namespace platform
