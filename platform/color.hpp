// An RGB colour of 8-bit components: what elements are drawn in and what the picture maker paints with.
#pragma once

#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
