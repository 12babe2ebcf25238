// The keyboard as the X server sees it, on a connection of its own: which keys are down now, whichever
// window has the focus.
#pragma once

#include <array>
#include <cstdint>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, kept out of this header

namespace platform {

class X11Keyboard {
 public:
  // Connects to the display DISPLAY names; without one, Available() is false and no key reads as down.
  X11Keyboard();
  X11Keyboard(const X11Keyboard&) = delete;
  X11Keyboard& operator=(const X11Keyboard&) = delete;
  X11Keyboard(X11Keyboard&&) = delete;
  X11Keyboard& operator=(X11Keyboard&&) = delete;
  ~X11Keyboard();

  [[nodiscard]] bool Available() const { return display_ != nullptr; }

  // The key code of the key that gives `keysym` on the current layout; 0 when no key does.
  [[nodiscard]] std::uint8_t CodeOf(unsigned long keysym) const;
  // Rereads the layout after the keymap changed.
  void RefreshLayout();

  // One bit per key code: the keys down at the moment of the call.
  using Keymap = std::array<char, 32>;
  [[nodiscard]] Keymap Query() const;
  static bool IsDown(const Keymap& keymap, std::uint8_t code);

 private:
  ::_XDisplay* display_;  // NOLINT(bugprone-reserved-identifier)
};

}  // namespace platform
