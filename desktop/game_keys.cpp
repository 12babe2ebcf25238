// The game keys' table and the lookup of each on a laid-out keyboard.
#include "desktop/game_keys.hpp"

#include <algorithm>
#include <string_view>

#include "platform/key_state.hpp"

namespace platform {
namespace {

// X keysyms of the arrow keys (X11/keysym.h), kept here so this file needs no X header.
constexpr std::uint32_t kXkLeft = 0xff51;
constexpr std::uint32_t kXkUp = 0xff52;
constexpr std::uint32_t kXkRight = 0xff53;
constexpr std::uint32_t kXkDown = 0xff54;

struct Arrow {
  std::int32_t vKey;
  std::uint32_t keysym;
};
constexpr std::array<Arrow, 4> kArrows{{
    {kVkLeft, kXkLeft},
    {kVkUp, kXkUp},
    {kVkRight, kXkRight},
    {kVkDown, kXkDown},
}};

// Red's letters (their virtual-key code is the capital) and their places on a US QWERTY keyboard.
struct Letter {
  char capital;
  std::string_view us_place;
};
constexpr std::array<Letter, 4> kRedLetters{{
    {'W', "AD02"},
    {'A', "AC01"},
    {'S', "AC02"},
    {'D', "AC03"},
}};

// Latin letters' keysyms are their ASCII codes, small and capital.
bool Types(const LaidOutKey& key, char capital) {
  const auto small = static_cast<std::uint32_t>(capital - 'A' + 'a');
  return key.keysym == static_cast<std::uint32_t>(capital) || key.keysym == small;
}

bool SitsAt(const LaidOutKey& key, std::string_view place) {
  const std::string_view name(key.place.data(), std::find(key.place.begin(), key.place.end(), '\0'));
  return name == place;
}

std::uint8_t FirstCode(std::span<const LaidOutKey> layout, const auto& holds) {
  const auto found = std::find_if(layout.begin(), layout.end(), holds);
  return found == layout.end() ? 0 : found->code;
}

}  // namespace

std::vector<GameKey> GameKeysOn(std::span<const LaidOutKey> layout) {
  std::vector<GameKey> keys;
  keys.reserve(kArrows.size() + kRedLetters.size());
  for (const Arrow& arrow : kArrows) {
    keys.push_back(
        {arrow.vKey, FirstCode(layout, [&](const LaidOutKey& key) { return key.keysym == arrow.keysym; })});
  }
  for (const Letter& letter : kRedLetters) {
    std::uint8_t code = FirstCode(layout, [&](const LaidOutKey& key) { return Types(key, letter.capital); });
    if (code == 0) {
      code = FirstCode(layout, [&](const LaidOutKey& key) { return SitsAt(key, letter.us_place); });
    }
    keys.push_back({letter.capital, code});
  }
  return keys;
}

}  // namespace platform
