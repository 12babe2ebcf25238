// Feeds the key-state query from the desktop. On X11 from the X server's raw key events, which come
// whichever window has the focus, so focused and unfocused play take one path; elsewhere (Wayland)
// from SDL's key events and keyboard state, which come only while the window has the focus.
#pragma once

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/x11_key_events.hpp"
#include "platform/key_state.hpp"

namespace platform {

class KeyFeed {
 public:
  // Fills `keys` (the four arrows and Red's W, A, S, D) for as long as this lives. Create it once SDL's
  // video driver runs: on its X11 driver the X server's events are asked for.
  explicit KeyFeed(KeyState& keys);

  // SDL's key events and keymap changes; they count only where the X server's events are not to be
  // had. Auto-repeats of a held key are not new presses.
  void OnKeyDown(const SDL_KeyboardEvent& event);
  void OnKeymapChanged();
  // Brings "went down" and "down now" up to date with every press and release since the last call.
  void Update();

  // For a wait to watch, key input from the X server that Update has not taken yet: the socket it comes
  // on (-1 where keys come as SDL's events, which end SDL's own wait), and whether some has come,
  // including what was read off that socket already, which the socket then no longer shows.
  [[nodiscard]] int InputFd() const { return OnX11() ? x11_->ConnectionFd() : -1; }
  bool InputWaiting() { return OnX11() && x11_->EventsWaiting(); }

 private:
  struct Key {
    std::int32_t vKey;
    SDL_Scancode scancode;  // where SDL's keyboard state holds it
    std::uint8_t x_code;    // its X key code, 0 when no key plays it
  };

  void MapKeys();
  [[nodiscard]] bool OnX11() const { return x11_ && x11_->Available(); }

  KeyState& state_;
  std::optional<X11KeyEvents> x11_;  // only on SDL's X11 driver
  std::vector<Key> keys_;
  std::bitset<256> x_down_;  // by X key code: down now, as the raw events tell
};

}  // namespace platform
