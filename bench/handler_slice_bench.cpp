// One 1/64 s slice of the headless match: every handler that is due in it, through the timer scheduler.
#include <benchmark/benchmark.h>

#include "tests/support/headless_match.hpp"

namespace {

using vantorel_test::HeadlessMatch;

// Both figures run to and fro across the ball, each key held for 2.5 s at a time, so every movement
// tick moves both and the contact and ball ticks have a moving ball to work on.
void BM_PlayedSlice(benchmark::State& state) {
  HeadlessMatch match;
  constexpr int kSlicesPerSwitch = 160;
  int slice = 0;
  bool inwards = true;
  for (auto _ : state) {
    if (slice++ % kSlicesPerSwitch == 0) {
      match.Release(inwards ? platform::kVkRight : platform::kVkLeft);
      match.Release(inwards ? 'A' : 'D');
      match.Hold(inwards ? platform::kVkLeft : platform::kVkRight);
      match.Hold(inwards ? 'D' : 'A');
      inwards = !inwards;
    }
    match.RunFor(platform::kShortestTimerPeriod);
  }
  benchmark::DoNotOptimize(match.kavor().Ball.Left);
}
BENCHMARK(BM_PlayedSlice);

// No key: the handlers run and find nothing to move.
void BM_RestingSlice(benchmark::State& state) {
  HeadlessMatch match;
  for (auto _ : state) {
    match.RunFor(platform::kShortestTimerPeriod);
  }
  benchmark::DoNotOptimize(match.kavor().Ball.Left);
}
BENCHMARK(BM_RestingSlice);

}  // namespace

BENCHMARK_MAIN();
