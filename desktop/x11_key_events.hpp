// The keyboard as the X server reports it to a client that asks, on a connection of its own: every
// key press and release on the display (XInput 2 raw key events on the root window), whichever window
// has the focus, and every change of the layout or of its active group (XKB).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "desktop/game_keys.hpp"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, kept out of this header

namespace platform {

class X11KeyEvents {
 public:
  // Connects to the display DISPLAY names and asks for the events. Without a display, or on a server
  // without XInput 2.2 or XKB, Available() is false and nothing ever comes.
  X11KeyEvents();
  X11KeyEvents(const X11KeyEvents&) = delete;
  X11KeyEvents& operator=(const X11KeyEvents&) = delete;
  X11KeyEvents(X11KeyEvents&&) = delete;
  X11KeyEvents& operator=(X11KeyEvents&&) = delete;
  ~X11KeyEvents();

  [[nodiscard]] bool Available() const { return display_ != nullptr; }

  struct KeyChange {
    std::uint8_t code;  // X key code
    bool down;          // pressed, else released; a press of a key already down is an auto-repeat
  };
  struct Pending {
    std::vector<KeyChange> keys;  // in the order they happened
    bool layout_changed = false;  // the keymap, the layout or its active group changed
  };
  // Everything that arrived since the last call, without waiting.
  Pending Read();

  // For a wait to watch: the connection's socket, readable when events come (-1 without a display),
  // and whether events have come that Read has not taken yet. A round trip reads whatever came before
  // its reply off the socket, which then no longer shows it; asking reads what the socket holds.
  [[nodiscard]] int ConnectionFd() const;
  bool EventsWaiting();

  // One bit per key code: the keys down at the moment of the call (a round trip).
  using Keymap = std::array<char, 32>;
  [[nodiscard]] Keymap KeysDown() const;
  // Every key as the active group lays it out now (a few round trips).
  [[nodiscard]] std::vector<LaidOutKey> ActiveLayout() const;

 private:
  ::_XDisplay* display_ = nullptr;  // NOLINT(bugprone-reserved-identifier)
  int xi_opcode_ = 0;               // XInput's major opcode: its events carry it
  int xkb_event_ = 0;               // XKB's event type
};

}  // namespace platform
