// The keys of a played match for the benchmarks: both figures run to and fro through the middle of the
// rink, each key held for 2.5 s (160 slices) at a time, so every movement tick moves both figures.
#pragma once

#include "tests/support/headless_match.hpp"

namespace vantorel_bench {

class ToAndFro {
 public:
  // Call once per 1/64 s slice, before running it.
  void Step(vantorel_test::HeadlessMatch& match) {
    if (slice_++ % kSlicesPerTurn == 0) {
      match.Release(inwards_ ? platform::kVkRight : platform::kVkLeft);
      match.Release(inwards_ ? 'A' : 'D');
      match.Hold(inwards_ ? platform::kVkLeft : platform::kVkRight);
      match.Hold(inwards_ ? 'D' : 'A');
      inwards_ = !inwards_;
    }
  }

 private:
  static constexpr int kSlicesPerTurn = 160;
  int slice_ = 0;
  bool inwards_ = true;
};

}  // namespace vantorel_bench
