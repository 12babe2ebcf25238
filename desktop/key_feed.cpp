// The game keys mapped on the layout, and the key state fed from the X server's raw key events or,
// without them, from SDL.
#include "desktop/key_feed.hpp"

#include <array>
#include <string_view>

namespace platform {
namespace {

// Without the X server's layout, the same rule on SDL's keymap: a letter goes to the key that types
// it, else to its US QWERTY place, which is what SDL's scancodes name.
struct SdlKey {
  std::int32_t vKey;
  SDL_Keycode types;  // SDLK_UNKNOWN for an arrow, which goes by place alone
  SDL_Scancode us_place;
};
constexpr std::array<SdlKey, 8> kSdlKeys{{
    {kVkLeft, SDLK_UNKNOWN, SDL_SCANCODE_LEFT},
    {kVkUp, SDLK_UNKNOWN, SDL_SCANCODE_UP},
    {kVkRight, SDLK_UNKNOWN, SDL_SCANCODE_RIGHT},
    {kVkDown, SDLK_UNKNOWN, SDL_SCANCODE_DOWN},
    {'W', SDLK_w, SDL_SCANCODE_W},
    {'A', SDLK_a, SDL_SCANCODE_A},
    {'S', SDLK_s, SDL_SCANCODE_S},
    {'D', SDLK_d, SDL_SCANCODE_D},
}};

bool IsDown(const X11KeyEvents::Keymap& keymap, std::uint8_t code) {
  return ((static_cast<unsigned>(keymap[code / 8U]) >> (code % 8U)) & 1U) != 0;
}

}  // namespace

KeyFeed::KeyFeed(KeyState& keys) : state_(keys) {
  // On Wayland, even with an X server at DISPLAY (Xwayland), that server sees only its own windows' keys.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "x11") {
    x11_.emplace();
  }
  MapKeys();
  if (!OnX11()) {
    return;
  }
  // Keys already held when the game starts are down from the first look.
  const X11KeyEvents::Keymap held = x11_->KeysDown();
  for (std::size_t code = 0; code < x_down_.size(); ++code) {
    x_down_[code] = IsDown(held, static_cast<std::uint8_t>(code));
  }
}

void KeyFeed::MapKeys() {
  keys_.clear();
  if (OnX11()) {
    for (const GameKey& key : GameKeysOn(x11_->ActiveLayout())) {
      keys_.push_back({key.vKey, SDL_SCANCODE_UNKNOWN, key.code});
    }
    return;
  }
  for (const SdlKey& key : kSdlKeys) {
    const SDL_Scancode typed =
        key.types == SDLK_UNKNOWN ? SDL_SCANCODE_UNKNOWN : SDL_GetScancodeFromKey(key.types);
    keys_.push_back({key.vKey, typed == SDL_SCANCODE_UNKNOWN ? key.us_place : typed, 0});
  }
}

void KeyFeed::OnKeymapChanged() {
  if (!OnX11()) {
    MapKeys();
  }
}

void KeyFeed::OnKeyDown(const SDL_KeyboardEvent& event) {
  if (OnX11() || event.repeat != 0) {
    return;
  }
  for (const Key& key : keys_) {
    if (key.scancode == event.keysym.scancode) {
      state_.KeyWentDown(key.vKey);
    }
  }
}

void KeyFeed::Update() {
  if (!OnX11()) {
    int count = 0;
    const Uint8* sdl = SDL_GetKeyboardState(&count);
    for (const Key& key : keys_) {
      state_.SetHeld(key.vKey, key.scancode < count && sdl[key.scancode] != 0);
    }
    return;
  }
  const X11KeyEvents::Pending pending = x11_->Read();
  if (pending.layout_changed) {
    MapKeys();
  }
  for (const X11KeyEvents::KeyChange& change : pending.keys) {
    // A press of a key already down is its auto-repeat.
    const bool pressed = change.down && !x_down_[change.code];
    x_down_[change.code] = change.down;
    for (const Key& key : keys_) {
      if (pressed && key.x_code == change.code && key.x_code != 0) {
        state_.KeyWentDown(key.vKey);
      }
    }
  }
  for (const Key& key : keys_) {
    state_.SetHeld(key.vKey, key.x_code != 0 && x_down_[key.x_code]);
  }
}

}  // namespace platform
