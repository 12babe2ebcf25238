// A small X client for tests and benchmarks: finds a window by its title, reads its pixels, presses keys
// through XTest (real key events, as a keyboard makes them) and asks the window to close.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace vantorel_test {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The process id of the local X server that DISPLAY names: the process holding its listening socket.
std::optional<pid_t> XServerPid();

class XClient {
 public:
  // Connects to $DISPLAY; throws std::runtime_error if there is no X server or no XTest.
  XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  XClient(XClient&&) = delete;
  XClient& operator=(XClient&&) = delete;
  // Lets go of every key still held, then disconnects.
  ~XClient();

  // The mapped window whose title is `title` (the client window, not the window manager's frame).
  std::optional<Window> FindWindow(const std::string& title);
  // Looks for that window every 10 ms for up to `limit`, as long as `alive()` (its program runs).
  std::optional<Window> AwaitWindow(const std::string& title, std::chrono::milliseconds limit,
                                    const std::function<bool()>& alive);
  // The colour of one pixel of the window's client area; nothing while it is not viewable.
  std::optional<Rgb> PixelAt(Window window, int x, int y);

  // Presses or releases a key by its keysym (XK_Left, XK_a, ...), as the keyboard would.
  void SetKey(unsigned long keysym, bool down);
  void ReleaseAllKeys();

  // The window manager's close request (WM_DELETE_WINDOW), as the title bar's close button sends it.
  void RequestClose(Window window);

 private:
  std::optional<Window> FindBelow(Window parent, const std::string& title, int depth);

  Display* display_;
  std::set<unsigned long> held_;
};

}  // namespace vantorel_test
