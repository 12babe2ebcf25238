// Number and text conversion with std::from_chars / std::to_chars: locale-free and exact.
#include "platform/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace platform {

// Converts between text and double without consulting the locale. The whole text must be a number:
// "12a" stops at the "a" and throws, as do empty and out-of-range texts.
double TextToNumber(std::string_view text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) {
    throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
  }
  return value;
}

std::string NumberToText(double value) {
  constexpr double kWholeLimit = 1e15;
  std::array<char, 32> buffer{};
  char* const first = buffer.data();
  char* const last = buffer.data() + buffer.size();
  std::to_chars_result result{};
  // The limit keeps the cast within int64 range and turns infinity away; NaN already fails the
  // equality. So 10.0 gives "10", and -0.0 gives "0".
  if (std::trunc(value) == value && std::fabs(value) < kWholeLimit) {
    result = std::to_chars(first, last, static_cast<std::int64_t>(value));
  } else {
    result = std::to_chars(first, last, value);
  }
  return {first, result.ptr};
}

}  // namespace platform
