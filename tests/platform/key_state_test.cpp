// The key-state query: down now, or went down since the previous query of that key; each query forgets.
#include "platform/key_state.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

using platform::KeyState;

// Drives a new KeyState in each test through two inputs, SetHeld for a key that is down now and
// KeyWentDown for a press that may already be over, and reads it back with GetAsyncKeyState. A
// query clears the press memory, so the number and order of queries matter.
TEST(KeyState, NothingPressedGivesZero) {
  KeyState keys;
  for (std::int32_t key = 0; key < KeyState::kKeyCount; ++key) {
    EXPECT_EQ(keys.GetAsyncKeyState(key), 0) << key;
  }
}

TEST(KeyState, HeldKeyIsNonZeroAtEveryQuery) {
  KeyState keys;
  keys.SetHeld('W', true);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(keys.GetAsyncKeyState('W'), 0);
  }
  EXPECT_TRUE(keys.Held('W'));
  keys.SetHeld('W', false);
  EXPECT_EQ(keys.GetAsyncKeyState('W'), 0);
  EXPECT_FALSE(keys.Held('W'));
}

TEST(KeyState, WentDownIsReportedOnceThenForgotten) {
  KeyState keys;
  keys.KeyWentDown('D');  // a tap: down and up again before the query
  keys.KeyWentDown('D');  // two taps before one query count as one
  EXPECT_NE(keys.GetAsyncKeyState('D'), 0);
  EXPECT_EQ(keys.GetAsyncKeyState('D'), 0);
}

TEST(KeyState, QueryClearsOnlyThatKeysMemory) {
  KeyState keys;
  keys.KeyWentDown('A');
  keys.KeyWentDown(platform::kVkLeft);
  EXPECT_NE(keys.GetAsyncKeyState('A'), 0);
  EXPECT_NE(keys.GetAsyncKeyState(platform::kVkLeft), 0);
  EXPECT_EQ(keys.GetAsyncKeyState('A'), 0);
}

TEST(KeyState, BitsForDownNowAndWentDown) {
  KeyState keys;
  keys.KeyWentDown(platform::kVkUp);
  keys.SetHeld(platform::kVkUp, true);
  // The cast to 16 unsigned bits lets a set top bit compare as 0x8000 and not as a negative
  // number.
  const auto first = static_cast<std::uint16_t>(keys.GetAsyncKeyState(platform::kVkUp));
  const auto second = static_cast<std::uint16_t>(keys.GetAsyncKeyState(platform::kVkUp));
  // 0x8000 means down now and 0x0001 went down since the last query, so the second query loses
  // just the low bit.
  EXPECT_EQ(first, 0x8001U);
  EXPECT_EQ(second, 0x8000U);
}

TEST(KeyState, CodesOutOfRangeGiveZeroAndChangeNothing) {
  KeyState keys;
  for (const std::int32_t key : {-1, KeyState::kKeyCount, 1000, INT_MIN, INT_MAX}) {
    keys.KeyWentDown(key);
    keys.SetHeld(key, true);
    EXPECT_EQ(keys.GetAsyncKeyState(key), 0) << key;
    EXPECT_FALSE(keys.Held(key)) << key;
  }
  // None of the rejected codes may have marked a valid key, for example by wrapping round.
  for (std::int32_t key = 0; key < KeyState::kKeyCount; ++key) {
    EXPECT_EQ(keys.GetAsyncKeyState(key), 0) << key;
  }
}

}  // namespace
