// One 1/64 s slice of the headless match: every handler that is due in it, through the timer scheduler.
#include <benchmark/benchmark.h>

#include "bench/to_and_fro.hpp"
#include "tests/support/headless_match.hpp"

namespace {

using vantorel_test::HeadlessMatch;

// Both figures on the move, so the contact and ball ticks have a moving ball to work on.
void BM_PlayedSlice(benchmark::State& state) {
  HeadlessMatch match;
  vantorel_bench::ToAndFro keys;
  for (auto _ : state) {
    keys.Step(match);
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
