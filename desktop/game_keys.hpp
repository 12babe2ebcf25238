// Which keys of the keyboard play: the arrows by what they type, Red's letters W A S D by what they
// type in the active layout group, or where none types them by their place on a US QWERTY keyboard.
// Pure: the layout comes in as a table, read from the X server elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// One key as the keyboard's active group lays it out.
struct LaidOutKey {
  std::uint8_t code;          // the X key code
  std::array<char, 4> place;  // its XKB key name: where it sits (AD02 is W's place on US QWERTY)
  std::uint32_t keysym;       // what it types unshifted in the active group (Latin letters: their ASCII)
};

struct GameKey {
  std::int32_t vKey;  // virtual-key code, as the key-state query takes it
  std::uint8_t code;  // the X key code that plays it; 0 when no key does
};

// The arrows (by their keysyms) and W, A, S, D on `layout`: a letter goes to the first key typing it
// (either case); where no key does, as on Russian or Greek layouts, to the key at the letter's US QWERTY
// place. One entry per game key, arrows first.
std::vector<GameKey> GameKeysOn(std::span<const LaidOutKey> layout);

}  // namespace platform
