// The layout as created: places, kinds, settings and the creation order.
#include <gtest/gtest.h>

#include "tests/support/headless_match.hpp"

namespace {

TEST(Layout, StartPlaces) {
  platform::KeyState keys;
  rink::Kavor kavor(keys);
  EXPECT_EQ(kavor.Elements().size(), 51U);
  EXPECT_EQ(kavor.Ball.Left, 6120);
}

}  // namespace
