// Feeds the key-state query from the desktop: SDL's key-down events and keyboard state, and on X11
// the X server's own keyboard state. Arrows count by position, letters by what the layout types.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/key_state.hpp"
#include "platform/x11_keyboard.hpp"

namespace platform {

class KeyFeed {
 public:
  // Fills `keys` (the four arrows and the letters A-Z) for as long as this lives.
  explicit KeyFeed(KeyState& keys);

  // A key went down; auto-repeats of a held key are not new presses.
  void OnKeyDown(const SDL_KeyboardEvent& event);
  // The layout changed: which key types which letter is looked up again.
  void OnKeymapChanged();
  // Sets every key's "down now" from the keyboard's state at this moment; `focused` tells whether the
  // game's window has the keyboard focus.
  void UpdateHeld(bool focused);

 private:
  struct Key {
    std::int32_t vKey;
    SDL_Scancode scancode;  // where SDL's keyboard state holds it
    std::uint8_t x_code;    // its X key code, 0 when unknown
  };

  void LookUpKeys();
  [[nodiscard]] std::int32_t VirtualKeyOf(const SDL_Keysym& keysym) const;

  KeyState& state_;
  X11Keyboard x11_;
  std::vector<Key> keys_;
  // The X server held a key down that SDL did not, at the last look: one held across a focus change.
  bool x_ahead_of_sdl_ = false;
};

}  // namespace platform
