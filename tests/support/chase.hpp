// A player's keys for the random match tests: hold what takes a figure towards the ball.
#pragma once

#include <array>
#include <cstdint>

#include "tests/support/headless_match.hpp"

namespace vantorel_test {

// The figures' keys in the order left, up, right, down.
inline constexpr std::array<std::int32_t, 4> kBlueKeys{platform::kVkLeft, platform::kVkUp, platform::kVkRight,
                                                       platform::kVkDown};
inline constexpr std::array<std::int32_t, 4> kRedKeys{'A', 'W', 'D', 'S'};

// Releases the figure's four keys, then holds its horizontal and vertical key towards the ball.
void Chase(HeadlessMatch& match, const platform::Box& figure, std::array<std::int32_t, 4> left_up_right_down);

}  // namespace vantorel_test
