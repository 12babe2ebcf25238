// The X server as a player and a window manager's user see it: windows found by title, their
// pixels, hints and state, real key presses through XTest, and the window manager's requests.
#pragma once

// Before Xlib, whose None macro would clash with Picture::None.
#include "platform/elements.hpp"
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantorel_test {

// A window's pixels, row by row.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<platform::Color> pixels;
  [[nodiscard]] platform::Color At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

class XDesktop {
 public:
  XDesktop();  // the display DISPLAY names
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;
  XDesktop(XDesktop&&) = delete;
  XDesktop& operator=(XDesktop&&) = delete;
  ~XDesktop();

  Display* display() { return display_; }

  // The first viewable window titled `title`, waiting up to `limit` for it to appear.
  std::optional<Window> WaitForWindow(const std::string& title, std::chrono::milliseconds limit);
  Screenshot Capture(Window window);
  // The window's own size (for a client window: its client area), width and height.
  std::pair<int, int> Size(Window window);
  // Captures until `holds` is true of the picture or `limit` has passed; the last capture.
  Screenshot CaptureUntil(Window window, const std::function<bool(const Screenshot&)>& holds,
                          std::chrono::milliseconds limit);

  XSizeHints NormalHints(Window window);
  std::vector<unsigned long> Cardinals(Window window, const char* property);
  std::vector<std::string> AtomNames(Window window, const char* property);
  std::string WindowClass(Window window);
  // WM_STATE: 1 normal, 3 iconic.
  long WmState(Window window);

  // A real key event, as if from the keyboard: the key that types `key`, or the key with that code.
  void Key(KeySym key, bool down);
  void KeyCodeEvent(KeyCode code, bool down);
  // Changes the layout: the keys that type `a` and `b` swap what they type.
  void SwapKeys(KeySym a, KeySym b);
  // Sets the keyboard's layouts as setxkbmap does ("fr", "ru,us"); the first group becomes active.
  void SetLayouts(const std::string& layouts);
  // Makes group `group` (0 = the first layout) the active one, as a layout switch key does.
  void LockGroup(unsigned group);
  // The key code of the key at an XKB place ("AD02": W's place on US QWERTY); 0 when none is there.
  KeyCode CodeAtPlace(const std::string& place);
  // As a menu or a screen locker does: all keyboard events go to a window of ours until ungrabbed.
  bool GrabKeyboard(Window window);
  void UngrabKeyboard();
  // A small window of our own at the screen's bottom right, given the focus.
  Window OpenFocusedWindow();
  [[nodiscard]] Window Focus();

  // Requests to the window manager, as a taskbar would send them.
  void Activate(Window window);
  void Minimise(Window window);
  void RequestMaximise(Window window);
  void RequestClose(Window window);
  // What `xdotool windowclose` does: another program destroys the window.
  void Destroy(Window window);

 private:
  void SendToRoot(Window window, const char* message, long data0, long data1, long data2 = 0);

  Display* display_;
};

}  // namespace vantorel_test
