// One simulated hour of play through the timer scheduler with random keys and late wakes; the ball's
// motion state and both counts are checked after every delivered event.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "tests/support/chase.hpp"
#include "tests/support/headless_match.hpp"
#include "tests/support/match_invariants.hpp"

namespace {

using std::chrono::nanoseconds;
using vantorel_test::HeadlessMatch;

constexpr int kHourOfSlices = 230'400;  // one hour of 1/64 s slices
constexpr nanoseconds kHour = std::chrono::hours(1);

// The eight game keys first, then keys the game must ignore, valid codes or not.
constexpr std::array<std::int32_t, 16> kKeys{platform::kVkLeft,
                                             platform::kVkUp,
                                             platform::kVkRight,
                                             platform::kVkDown,
                                             'A',
                                             'W',
                                             'D',
                                             'S',
                                             'Q',
                                             ' ',
                                             13,
                                             0,
                                             255,
                                             -1,
                                             256,
                                             0x7FFFFFFF};
constexpr std::size_t kGameKeyCount = 8;

// Mashing: hold, release or tap a random key, now and then.
void Mash(HeadlessMatch& match, std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> any_key(0, kKeys.size() - 1);
  const std::int32_t key = kKeys[any_key(random)];
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
      match.Hold(key);
      break;
    case 1:
      match.Release(key);
      break;
    case 2:
      match.Tap(key);
      break;
    default:
      break;
  }
}

struct SoakResult {
  std::optional<std::string> fault;
  int slices = 0;
  int goals = 0;
  int fastest_x = 0;
  int fastest_y = 0;
};

// Plays at least an hour in phases of ten seconds: both figures chasing the ball, or random mashing of
// every key. One wake in a hundred comes late, as when the desktop stalls.
SoakResult Soak(std::uint32_t seed) {
  HeadlessMatch match;
  vantorel_test::MatchInvariants invariants(match.kavor());
  SoakResult result;
  match.SetObserver([&](const platform::Timer& source) {
    const rink::Kavor& k = match.kavor();
    if (std::string fault = invariants.Check(&source == &k.tmrBallMove); !fault.empty() && !result.fault) {
      result.fault = fault;
    }
    result.fastest_x = std::max<int>(result.fastest_x, k.BallSpeedX);
    result.fastest_y = std::max<int>(result.fastest_y, k.BallSpeedY);
  });
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<std::int64_t> stall_ns(1, 250'000'000);
  constexpr int kPhaseSlices = 640;
  bool chasing = true;
  while ((result.slices < kHourOfSlices || match.now() < kHour) && !result.fault) {
    if (result.slices % kPhaseSlices == 0) {
      chasing = percent(random) < 60;
      for (std::size_t i = 0; i < kGameKeyCount; ++i) {
        match.Release(kKeys[i]);
      }
    }
    if (chasing) {
      vantorel_test::Chase(match, match.kavor().BluePlayer, vantorel_test::kBlueKeys);
      vantorel_test::Chase(match, match.kavor().RedPlayer, vantorel_test::kRedKeys);
    }
    Mash(match, random);
    if (percent(random) == 0) {
      match.WakeAt(match.now() + nanoseconds(stall_ns(random)));
    }
    match.RunFor(platform::kShortestTimerPeriod);
    ++result.slices;
  }
  result.goals = invariants.goals();
  return result;
}

class MatchSoak : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MatchSoak, AnHourOfRandomPlayKeepsEveryInvariant) {
  const std::uint32_t seed = GetParam();
  const SoakResult result = Soak(seed);
  std::ostringstream where;
  where << "seed " << seed << ", slice " << result.slices;
  ASSERT_FALSE(result.fault) << *result.fault << " (" << where.str() << ")";
  EXPECT_GE(result.slices, kHourOfSlices);
  // The run only proves something if it saw many goals and the ball at both speed limits.
  EXPECT_GT(result.goals, 50) << where.str();
  EXPECT_EQ(result.fastest_x, 49) << where.str();
  EXPECT_EQ(result.fastest_y, 59) << where.str();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchSoak, testing::Values(1U, 20261229U), testing::PrintToStringParamName());

}  // namespace
