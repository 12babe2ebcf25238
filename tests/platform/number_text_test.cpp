// Decimal text to a double and back, as the score step uses it.
#include "platform/number_text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the two conversions apart and then chained, as text to double, plus one, and back to
// text. The values in this first table have exact binary forms, so plain equality is enough.
TEST(NumberText, TextToNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"0", 0}, {"9", 9}, {"99", 99}, {"12", 12}, {"-3.5", -3.5}, {"1e3", 1000}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::TextToNumber(c.text), c.value) << c.text;
  }
}

TEST(NumberText, TextThatIsNotANumberThrows) {
  // The whole text must be the number: trailing letters, a space on either side or a lone sign are
  // refused, not skipped.
  for (const char* text : {"", "abc", "1x", " 1", "1 ", "+"}) {
    EXPECT_THROW((void)platform::TextToNumber(text), std::invalid_argument) << '"' << text << '"';
  }
}

TEST(NumberText, WholeNumbersAreDigitsAlone) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {1, "1"},
                        {10, "10"},
                        {100, "100"},
                        {-4, "-4"},
                        {1e6, "1000000"},
                        {999'999'999'999'999.0, "999999999999999"}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::NumberToText(c.value), c.text) << c.text;
  }
}

TEST(NumberText, OtherNumbersReadBack) {
  // The written form is left open here and just the value must survive. 0.1 has no exact binary
  // form, so its text needs enough digits to give the same double again.
  for (const double value : {0.5, -2.25, 1e15, 1e20, 0.1}) {
    EXPECT_EQ(platform::TextToNumber(platform::NumberToText(value)), value) << value;
  }
}

TEST(NumberText, TheScoreStepCountsOnPastEachPowerOfTen) {
  const char* const steps[][2] = {{"0", "1"}, {"9", "10"}, {"99", "100"}, {"999", "1000"}};
  for (const auto& [before, after] : steps) {
    EXPECT_EQ(platform::NumberToText(platform::TextToNumber(before) + 1.0), after) << before;
  }
}

}  // namespace
