// Which key plays each game key on a layout: letters by what they type, else by US QWERTY place.
#include "desktop/game_keys.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/key_state.hpp"

namespace {

using platform::LaidOutKey;

LaidOutKey Key(std::uint8_t code, const char (&place)[5], std::uint32_t keysym) {
  return {code, {place[0], place[1], place[2], place[3]}, keysym};
}

// Codes as on an evdev keyboard: W's place 25, A's 38, S's 39, D's 40, Q's 24, Z's 52.
const std::vector<LaidOutKey> kArrows{Key(113, "LEFT", 0xff51), Key(111, "UP\0\0", 0xff52),
                                      Key(114, "RGHT", 0xff53), Key(116, "DOWN", 0xff54)};

struct Case {
  const char* name;
  std::vector<LaidOutKey> letters;
  std::map<char, std::uint8_t> expected;  // W, A, S, D
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class GameKeys : public ::testing::TestWithParam<Case> {};

TEST_P(GameKeys, ArrowsByKeysymLettersByWhatTheyTypeElseByPlace) {
  std::vector<LaidOutKey> layout = GetParam().letters;
  layout.insert(layout.end(), kArrows.begin(), kArrows.end());
  const auto keys = platform::GameKeysOn(layout);
  std::map<std::int32_t, std::uint8_t> codes;
  for (const auto& key : keys) {
    codes[key.vKey] = key.code;
  }
  EXPECT_EQ(keys.size(), 8U);
  EXPECT_EQ(codes[platform::kVkLeft], 113);
  EXPECT_EQ(codes[platform::kVkUp], 111);
  EXPECT_EQ(codes[platform::kVkRight], 114);
  EXPECT_EQ(codes[platform::kVkDown], 116);
  for (const auto& [letter, code] : GetParam().expected) {
    EXPECT_EQ(codes[letter], code) << letter;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GameKeys,
    ::testing::Values(
        Case{"UsQwerty",
             {Key(24, "AD01", 'q'), Key(25, "AD02", 'w'), Key(38, "AC01", 'a'), Key(39, "AC02", 's'),
              Key(40, "AC03", 'd'), Key(52, "AB01", 'z')},
             {{'W', 25}, {'A', 38}, {'S', 39}, {'D', 40}}},
        // AZERTY: W is typed at Z's place, A at Q's; the key at W's place types Z and plays nothing.
        Case{"FrenchAzerty",
             {Key(24, "AD01", 'a'), Key(25, "AD02", 'z'), Key(38, "AC01", 'q'), Key(39, "AC02", 's'),
              Key(40, "AC03", 'd'), Key(52, "AB01", 'w')},
             {{'W', 52}, {'A', 24}, {'S', 39}, {'D', 40}}},
        // Russian: Cyrillic letters only, so every letter is at its US QWERTY place.
        Case{"RussianNoLatinLetter",
             {Key(24, "AD01", 0x6ca), Key(25, "AD02", 0x6c3), Key(38, "AC01", 0x6c6), Key(39, "AC02", 0x6d9),
              Key(40, "AC03", 0x6d7), Key(52, "AB01", 0x6d1)},
             {{'W', 25}, {'A', 38}, {'S', 39}, {'D', 40}}},
        // A key typing a capital counts; a letter typed elsewhere wins over the place.
        Case{"CapitalAndLetterAwayFromItsPlace",
             {Key(25, "AD02", 'W'), Key(38, "AC01", 0x6c6), Key(39, "AC02", 's'), Key(40, "AC03", 0x6d7),
              Key(44, "AC07", 'd')},
             {{'W', 25}, {'A', 38}, {'S', 39}, {'D', 44}}},
        // Neither typed nor placed: no key plays it.
        Case{"LetterWithNeitherKeyNorPlace",
             {Key(25, "AD02", 'w')},
             {{'W', 25}, {'A', 0}, {'S', 0}, {'D', 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
