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

  // The game's own X window. Requests naming it fail (BadWindow, BadDrawable) only once it is gone:
  // SDL's last messages to it reach the server after the game destroyed it at close (its wake-up
  // message goes on a second connection that may be read only as SDL quits), or another program
  // destroyed it, which ends the game when the window's DestroyNotify comes. Either way they are
  // ignored.
  void WatchWindow(unsigned long x_window);
  // Throws std::runtime_error with one line for the first request the X server refused that was not
  // expected: the error and the failed request.
  void Check() const;
};

}  // namespace platform
