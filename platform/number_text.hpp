// Decimal text to a double-precision number and back, as the score fields use it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The number a decimal text stands for ("12", "-3.5", "1e3"). Text that is not a number is a
// failed operation: it throws std::invalid_argument, which the window's error check reports.
double TextToNumber(std::string_view text);

// A whole number below 10^15 in size as its digits alone ("0", "10", "-4"); any other value in the
// shortest form that reads back to the same number.
std::string NumberToText(double value);

}  // namespace platform
