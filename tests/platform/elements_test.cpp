// Element geometry: the three forms of Move set the given values together and leave the rest.
#include "platform/elements.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Elements, MoveInItsThreeForms) {
  struct Case {
    const char* form;
    // A plain function pointer is enough, because the lambdas capture nothing.
    void (*move)(platform::Box&);
    float left, top, width, height;
  };
  const Case cases[] = {
      {"Left", [](platform::Box& b) { b.Move(-30); }, -30, 20, 30, 40},
      {"Left, Top", [](platform::Box& b) { b.Move(1e6F, -2e6F); }, 1e6F, -2e6F, 30, 40},
      {"Left, Top, Width, Height", [](platform::Box& b) { b.Move(5, 6, 7, 8); }, 5, 6, 7, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    platform::Box box;
    // Four different start values show which ones a shorter form left alone: after Move(-30) the
    // box must still hold 20, 30 and 40.
    box.Move(10, 20, 30, 40);
    // Both flags are cleared first, so a Move that switched either on would be noticed.
    box.Visible = false;
    box.Enabled = false;
    c.move(box);
    EXPECT_EQ(box.Left, c.left);
    EXPECT_EQ(box.Top, c.top);
    EXPECT_EQ(box.Width, c.width);
    EXPECT_EQ(box.Height, c.height);
    EXPECT_FALSE(box.Visible);
    EXPECT_FALSE(box.Enabled);
  }
}

}  // namespace
