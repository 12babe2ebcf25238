// Virtual-key codes from SDL and X11: arrows by scancode, letters by the layout's keycode.
#include "platform/key_feed.hpp"

#include <X11/keysym.h>

#include <array>

namespace platform {
namespace {

struct Arrow {
  std::int32_t vKey;
  SDL_Scancode scancode;
  unsigned long keysym;
};

constexpr std::array<Arrow, 4> kArrows{{
    {kVkLeft, SDL_SCANCODE_LEFT, XK_Left},
    {kVkUp, SDL_SCANCODE_UP, XK_Up},
    {kVkRight, SDL_SCANCODE_RIGHT, XK_Right},
    {kVkDown, SDL_SCANCODE_DOWN, XK_Down},
}};

constexpr int kLetters = 26;

}  // namespace

KeyFeed::KeyFeed(KeyState& keys) : state_(keys) {
  LookUpKeys();
}

void KeyFeed::LookUpKeys() {
  keys_.clear();
  for (const Arrow& arrow : kArrows) {
    keys_.push_back({arrow.vKey, arrow.scancode, x11_.CodeOf(arrow.keysym)});
  }
  for (int i = 0; i < kLetters; ++i) {
    const SDL_Keycode letter = SDLK_a + i;
    keys_.push_back(
        {'A' + i, SDL_GetScancodeFromKey(letter), x11_.CodeOf(XK_a + static_cast<unsigned long>(i))});
  }
}

void KeyFeed::OnKeymapChanged() {
  x11_.RefreshLayout();
  LookUpKeys();
}

std::int32_t KeyFeed::VirtualKeyOf(const SDL_Keysym& keysym) const {
  for (const Arrow& arrow : kArrows) {
    if (keysym.scancode == arrow.scancode) {
      return arrow.vKey;
    }
  }
  // SDL's keycodes are the layout's unshifted characters, so Shift and Caps Lock change nothing.
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    return 'A' + (keysym.sym - SDLK_a);
  }
  return -1;
}

void KeyFeed::OnKeyDown(const SDL_KeyboardEvent& event) {
  if (event.repeat != 0) {
    return;
  }
  if (const std::int32_t vKey = VirtualKeyOf(event.keysym); vKey >= 0) {
    state_.KeyWentDown(vKey);
  }
}

void KeyFeed::UpdateHeld(bool focused) {
  // SDL knows the keys while the window has the focus; the X server knows them always. While focused,
  // SDL sees every key that goes down, so the X server (a round trip each time) is asked only while
  // the focus is elsewhere, and after it returns until SDL has caught up with the keys held across.
  int count = 0;
  const Uint8* sdl = SDL_GetKeyboardState(&count);
  const bool ask_x = !focused || x_ahead_of_sdl_;
  const X11Keyboard::Keymap x_keys = ask_x ? x11_.Query() : X11Keyboard::Keymap{};
  x_ahead_of_sdl_ = false;
  for (const Key& key : keys_) {
    const bool in_sdl = key.scancode > SDL_SCANCODE_UNKNOWN && key.scancode < count && sdl[key.scancode] != 0;
    const bool in_x = X11Keyboard::IsDown(x_keys, key.x_code);
    x_ahead_of_sdl_ = x_ahead_of_sdl_ || (in_x && !in_sdl);
    state_.SetHeld(key.vKey, in_sdl || in_x);
  }
}

}  // namespace platform
