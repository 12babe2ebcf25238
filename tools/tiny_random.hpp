// A small fixed-seed random source (SplitMix64) so every run of the picture maker draws the same pixels
// on every compiler and library; the standard distributions differ between libraries, this does not.
#pragma once

#include <cstdint>

namespace tools {

class TinyRandom {
 public:
  explicit TinyRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }

  // A whole number in lo..hi, both ends included.
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }

  // True with the chance `percent` in 100.
  bool Chance(int percent) { return Between(0, 99) < percent; }

 private:
  std::uint64_t state_;
};

}  // namespace tools
